/*
 * Keeps one state for each area type, so putting an area into a new state replaces the old one.
 * The constructor fills in the default areas through the same ReplaceArea that later changes use.
 */
#include "save/records/esports/ESportsUserData.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/settings/GameSettings.h"
#include "save/GameDataManager.h"

namespace quorin {

ESportsUserData::ESportsUserData() {
    for (const std::string& id : GameDataManager::GameSetting().DefaultESportsAreaIDs)
        ReplaceArea(id);
}

bool ESportsUserData::ReplaceArea(const std::string& areaID) {
    const ESportsAreaCfg* row = GameDataManager::ESportsAreaCfgs().FindConfig(areaID);
    if (!row || row->GetAreaType() == ESportsAreaTypeEnum::Nil)
        return false;
    // Adds an empty area if the type has none yet, which is why rows without a type are turned
    // away first.
    ESportsUserDataArgs& area = ESportsAreaDatas_[row->GetAreaType()];
    if (area.ID == areaID)
        return false;
    // The whole item is replaced, so Level falls back to 1.
    area = {.ID = areaID};
    return true;
}

ESportsUserDataArgs* ESportsUserData::GetDataByID(std::string_view id) {
    for (auto& [type, area] : ESportsAreaDatas_) {
        if (area.ID == id)
            return &area;
    }
    return nullptr;
}

} // namespace quorin
