#pragma once

#include "core/enums/HallEnums.h"
#include "save/files/BaseUserData.h"

#include <deque>

namespace quorin {

/// The wear of one seat.
struct HallPCDamagedUserDataArgs {
    FIELDS(desk, orientation, useTimes, isDamaged)

    /// The seat group, 1 to 6.
    int desk = 0;
    /// A `HallPCOrientationEnum` value.
    int orientation = 0;
    /// Since the last repair.
    int useTimes = 0;
    bool isDamaged = false;
};

class HallPCDamagedUserData final : public BaseUserData<HallPCDamagedUserData> {
public:
    FIELDS(damageStates)

    /// A desk and the PC on it give the same seat. The caller saves.
    HallPCDamagedUserDataArgs& GetOrNew(HallDecorateTypeEnum type, HallPCOrientationEnum orientation);
    HallPCDamagedUserDataArgs& GetOrNew(int typeIndex, int orientationInt);

    std::deque<HallPCDamagedUserDataArgs> damageStates;
};

} // namespace quorin
