#pragma once

#include "engine/scene/Node.h"

namespace quorin {

/// How popups spring into view.
class PopEffectHelper {
public:
    static void SetPopTweeningFast(Node& node, Callback<> onComplete = {});
    /// Slower, and from almost nothing.
    static void SetPopTweening(Node& node, Callback<> onComplete = {});
};

} // namespace quorin
