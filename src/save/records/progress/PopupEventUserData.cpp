/*
 * Stores popup event progress and finds it by id.
 */
#include "save/records/progress/PopupEventUserData.h"

#include "save/records/RecordItems.h"

namespace quorin {

PopupEventUserDataArgs& PopupEventUserData::Add(std::string id, std::int64_t max) {
    Progress.push_back({.ID = std::move(id), .Max = max});
    SaveData();
    // Later additions at the back of a deque leave this reference valid.
    return Progress.back();
}

PopupEventUserDataArgs* PopupEventUserData::Find(std::string_view id) {
    return FindItem(Progress, &PopupEventUserDataArgs::ID, id);
}

} // namespace quorin
