/*
 * Replaces the stored red dots with the manager's current list before a save.
 */
#include "save/records/profile/RedPointUserData.h"

#include "core/redpoint/RedPointManager.h"

namespace quorin {

void RedPointUserData::BeforeSave() {
    RedPoints_ = RedPointManager::Instance().GetData().GetDataListForSave();
}

} // namespace quorin
