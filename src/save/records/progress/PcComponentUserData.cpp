/*
 * Gives each type of PC component a level and compares the models in the config table with it.
 */
#include "save/records/progress/PcComponentUserData.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/log/LLog.h"
#include "save/GameDataManager.h"

namespace quorin {

PcComponentUserData::PcComponentUserData() {
    // Every type gets a record at level 1, so GetState finds one to compare with.
    for (const PCComponentTypeEnum type : EnumValues<PCComponentTypeEnum>())
        PCComponents.try_emplace(type);
}

PCComponentUIStateEnum PcComponentUserData::GetState(std::string_view id) const {
    const PcComponentCfg* row = GameDataManager::PcComponentCfgs().FindConfig(id);
    const PcComponentUserDataArgs* owned = row ? PCComponents.Find(row->GetItemType()) : nullptr;
    if (!owned) {
        LLog::e("", Format(row ? "Null userData {0}" : "Null cfg {0}", id));
        return PCComponentUIStateEnum::Nil;
    }
    // With level 3 owned, a model of level 2 is Obsolute, 3 is Using, and 4 or more is NeedBuy.
    if (row->Level < owned->Level)
        return PCComponentUIStateEnum::Obsolute;
    return row->Level == owned->Level ? PCComponentUIStateEnum::Using : PCComponentUIStateEnum::NeedBuy;
}

} // namespace quorin
