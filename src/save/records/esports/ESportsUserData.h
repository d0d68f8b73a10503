#pragma once

#include "core/enums/ESportsEnums.h"
#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <string>
#include <string_view>

namespace quorin {

struct ESportsUserDataArgs {
    FIELDS(ID, Level)

    void LevelUp() { ++Level; }

    /// The row of the area's present state.
    std::string ID;
    /// Within that state.
    int Level = 1;
};

/// The e-sports wing and its areas. The caller saves after a change.
class ESportsUserData final : public BaseUserData<ESportsUserData> {
public:
    FIELDS(IsUnlock, ESportsAreaDatas_)

    /// Starts with the default areas, so one that an update adds appears in old saves too.
    ESportsUserData();

    /// Puts the row's area into that state, at level 1. False if it is in it, or the row names no area.
    bool ReplaceArea(const std::string& areaID);
    ESportsUserDataArgs* FindDataByType(ESportsAreaTypeEnum type) { return ESportsAreaDatas_.Find(type); }
    ESportsUserDataArgs* GetDataByID(std::string_view id);
    bool GetIsUnlock() const { return IsUnlock; }
    void SetIsUnlock(bool isUnlock) { IsUnlock = isUnlock; }

    bool IsUnlock = false;
    OrderedMap<ESportsAreaTypeEnum, ESportsUserDataArgs> ESportsAreaDatas_;
};

} // namespace quorin
