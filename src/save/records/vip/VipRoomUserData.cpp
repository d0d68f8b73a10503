/*
 * Keeps the arcade game chosen for the day and the number of plays left. When the day is over the
 * game id is emptied and the next expiry set; choosing another game is left to the caller. The
 * three methods that change plays or their maximum ignore amounts of 0 or less and end in
 * OnPlaysChanged, which saves before it sends the event.
 */
#include "save/records/vip/VipRoomUserData.h"

#include "config/settings/GameSettings.h"
#include "core/events/EventCenter.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/time/TimeHelper.h"

#include <algorithm>

namespace quorin {

void VipRoomUserData::CheckAutoResetGameID() {
    if (LastRefreshVipGameTime < TimeHelper::GetServerTime_Now())
        ResetGameID();
}

void VipRoomUserData::ResetGameID() {
    VipGameID.clear();
    LastRefreshVipGameTime = TimeHelper::GetServerTime_Next24();
    SaveData();
}

void VipRoomUserData::AddPlayGameMaxCount(int value) {
    if (value <= 0)
        return;
    DefaultPlayGameMaxCount = std::max(DefaultPlayGameMaxCount, kFirstPlays);
    // Raises the ceiling only: 2 plays of 2 become 2 of 3, and the new place is filled separately.
    PlayGameMaxCount = SaturatingAdd(PlayGameMaxCount, value);
    OnPlaysChanged();
}

void VipRoomUserData::AddPlayGameCount(int value) {
    if (value <= 0)
        return;
    // With 2 left and a maximum of 3, adding 5 gives 3. Refilled plays come through here as well,
    // by AddAttempts.
    SurplusPlayGameNum = std::min(PlayGameMaxCount, SaturatingAdd(SurplusPlayGameNum, value));
    OnPlaysChanged();
}

void VipRoomUserData::CutPlayGameCount(int value) {
    if (value <= 0)
        return;
    SurplusPlayGameNum = SaturatingSubtract(SurplusPlayGameNum, value);
    OnPlaysChanged();
}

void VipRoomUserData::OnPlaysChanged() {
    SaveData();
    EventCenter::SendEvent(kPlaysChanged);
}

float VipRoomUserData::GetRecoverCycle() const {
    return static_cast<float>(GameDataManager::GameSetting().VIPgamereload);
}

void VipRoomUserData::SetCurrentValue(float value) {
    // Neither saves nor sends the event, unlike the methods above.
    SurplusPlayGameNum = SaturatingCast<int>(value);
}

} // namespace quorin
