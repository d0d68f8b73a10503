#pragma once

#include "engine/scene/Component.h"

namespace quorin {

/// Tells a minor that this is not his hour. Its only way out ends the game.
class Pop_NonageTip : public Component {
public:
    /// Does nothing while one is open.
    static Ref<Pop_NonageTip> Open();
    static bool IsOpen();

    void Btn_Know();
};

} // namespace quorin
