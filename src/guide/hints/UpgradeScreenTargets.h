#pragma once

#include "core/enums/HallEnums.h"
#include "engine/scene/Node.h"

namespace quorin {

class PopBase;

/// Port: the controls of the open PC upgrade screen that a tutorial mission points at. Bound by the screen.
class UpgradeScreenTargets {
public:
    virtual ~UpgradeScreenTargets() = default;

    /// The row of one kind of component; empty for `Nil`.
    virtual Ref<Node> GetComponentRow(PopBase& screen, PCComponentTypeEnum type) = 0;
    /// The way into the hardware dig game.
    virtual Ref<Node> GetHardwareGameEntry(PopBase& screen) = 0;
};

} // namespace quorin
