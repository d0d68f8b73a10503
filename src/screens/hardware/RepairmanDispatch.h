#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

namespace quorin {

class StaffNode;

/// Port: sends the repairman to a broken seat. The staff bind it; until they do, only an advert repairs.
class RepairmanDispatch {
public:
    virtual ~RepairmanDispatch() = default;
    /// He walks to `position`, calls `onArrive` there, works, and calls `onDone` before he leaves.
    virtual Ref<StaffNode> Send(Vec2 position, Callback<> onArrive, Callback<> onDone) = 0;
};

} // namespace quorin
