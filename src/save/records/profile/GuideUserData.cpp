/*
 * Copies the tutorials' state before a save; without a GuideProgress the list stays as it was.
 */
#include "save/records/profile/GuideUserData.h"

#include "engine/base/App.h"

namespace quorin {

void GuideUserData::BeforeSave() {
    if (const auto* progress = App::Find<GuideProgress>())
        GuideCompleteDatas_ = progress->GetDataList();
}

} // namespace quorin
