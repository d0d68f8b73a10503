#pragma once

#include "engine/base/Signal.h"
#include "engine/controls/PointerHandler.h"
#include "engine/scene/Component.h"

namespace quorin {

class Node;

/// Answers a quick-time game's button as the finger goes down. A button clicks only when it is let go,
/// which comes a tenth of a second or so after the press that the player timed; in a game whose moment
/// lasts a quarter of a second that is a miss he never made.
class QtePress final : public Component, public PointerHandler {
public:
    /// The press of the button on `node`, added the first time it is asked for.
    static QtePress& Of(Node& node);

    void OnPointerDown(const PointerEvent&) override { onPress(); }

    Signal<> onPress;
};

} // namespace quorin
