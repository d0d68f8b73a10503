#pragma once

#include "core/enums/HallEnums.h"

namespace quorin {

constexpr bool IsDeskOrPC(HallDecorateTypeEnum type) {
    return type >= HallDecorateTypeEnum::Desk1 && type <= HallDecorateTypeEnum::PC6;
}

constexpr bool IsPC(HallDecorateTypeEnum type) {
    return IsDeskOrPC(type) && static_cast<int>(type) % 2 == 0;
}

constexpr bool IsDesk(HallDecorateTypeEnum type) {
    return IsDeskOrPC(type) && !IsPC(type);
}

/// The place, 1 to 6, at which a desk or PC stands; -1 for any other slot.
constexpr int PC_Desk_2_SceneIndex(HallDecorateTypeEnum type) {
    return IsDeskOrPC(type) ? (static_cast<int>(type) + 1) / 2 : -1;
}

/// The desk under a PC. Any other slot is returned as it is.
constexpr HallDecorateTypeEnum PC2Desk(HallDecorateTypeEnum type) {
    return IsPC(type) ? static_cast<HallDecorateTypeEnum>(static_cast<int>(type) - 1) : type;
}

/// The PC on a desk. Any other slot is returned as it is.
constexpr HallDecorateTypeEnum Desk2PC(HallDecorateTypeEnum type) {
    return IsDesk(type) ? static_cast<HallDecorateTypeEnum>(static_cast<int>(type) + 1) : type;
}

} // namespace quorin
