/*
 * Keeps the managers hired, one record for each id, and apart from them the floors where they are
 * placed.
 */
#include "save/records/subbranch/SubbranchShopManagerUserData.h"

#include "core/events/MEventCentre.h"
#include "engine/base/Log.h"
#include "save/records/RecordItems.h"

namespace quorin {

void SubbranchShopManagerUserData::AddShopManager(const std::string& id) {
    if (HasShopManagerByID(id)) {
        LogError("==已经有相同的店长了ID:{0}", id);
        return;
    }
    mgrs.push_back({.id = id});
    SaveData();
    MEventCentre::Broadcast(MEventType::OnAddShopManager);
}

void SubbranchShopManagerUserData::ClearAllShopManager() {
    // Placings name managers by id, so both lists go together; otherwise a floor could name
    // someone no longer hired.
    mgrs.clear();
    placing.clear();
    SaveData();
}

SubbranchShopManagerUserDataArgs* SubbranchShopManagerUserData::GetShopManagerByID(std::string_view id) {
    return FindItem(mgrs, &SubbranchShopManagerUserDataArgs::id, id);
}

} // namespace quorin
