/*
 * Holds missions in two lists: Find enters one as under way, and CompleteMission moves its id to
 * the finished ones when its time has come.
 */
#include "save/records/people/ExpatriatesUserData.h"

#include "config/people/ExpatriatesCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

#include <algorithm>

namespace quorin {

ExpatriatesUserDataArgs* ExpatriatesUserData::Find(const std::string& id, bool createNew) {
    if (!GameDataManager::ExpatriatesCfgs().FindConfig(id))
        return nullptr;
    ExpatriatesUserDataArgs* mission = FindItem(Expatriates, &ExpatriatesUserDataArgs::ID, id);
    // A std::list keeps its elements in place, so pointers returned earlier survive this addition.
    if (!mission && createNew)
        mission = &Expatriates.emplace_back(ExpatriatesUserDataArgs{.ID = id});
    return mission;
}

bool ExpatriatesUserData::CompleteMission(std::string id) {
    const ExpatriatesUserDataArgs* mission = Find(id);
    const auto now = GameDataManager::GetServerTimeStamp();
    // With an EndStamp of 500, time 499 is refused and 500 accepted; an unknown time is refused
    // too.
    if (!mission || !now || *now < mission->EndStamp)
        return false;
    // This destroys the item that mission points to, so only the id is used from here on.
    Expatriates.remove_if([&id](const ExpatriatesUserDataArgs& item) { return item.ID == id; });
    // A mission done twice is listed once.
    if (!IsCompeted(id))
        CompleteExpatriates.push_back(id);
    MEventCentre::Broadcast(MEventType::OnExpatriatesComplete, OnExpatriatesCompleteArgs{std::move(id)});
    return true;
}

bool ExpatriatesUserData::IsCompeted(std::string_view id) const {
    return std::ranges::find(CompleteExpatriates, id) != CompleteExpatriates.end();
}

} // namespace quorin
