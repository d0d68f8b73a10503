/*
 * Looks up the wear of a seat by desk index and orientation, and adds an unworn one when none
 * matches.
 */
#include "save/records/hall/HallPCDamagedUserData.h"

#include "core/enums/HallDecExtends.h"

namespace quorin {

HallPCDamagedUserDataArgs& HallPCDamagedUserData::GetOrNew(HallDecorateTypeEnum type,
                                                           HallPCOrientationEnum orientation) {
    return GetOrNew(PC_Desk_2_SceneIndex(type), static_cast<int>(orientation));
}

HallPCDamagedUserDataArgs& HallPCDamagedUserData::GetOrNew(int typeIndex, int orientationInt) {
    for (HallPCDamagedUserDataArgs& seat : damageStates) {
        if (seat.desk == typeIndex && seat.orientation == orientationInt)
            return seat;
    }
    // Appending to a deque leaves references to its other elements valid, so seats handed out
    // earlier can still be written to.
    damageStates.push_back({.desk = typeIndex, .orientation = orientationInt});
    return damageStates.back();
}

} // namespace quorin
