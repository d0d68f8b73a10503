/*
 * Keeps the day's count of special customers and the time of the next one in the daily record,
 * while the limit and the range of waits come from the game settings.
 */
#include "save/models/DailySpecialCustomerModel.h"

#include "config/settings/GameSettings.h"
#include "core/math/RandomPicks.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"

#include <algorithm>

namespace quorin {

namespace {

DailySpecialCustomer& TodaysVisits() {
    return GameDataManager::DailyUserData().DailySpecialCustomer_;
}

} // namespace

int DailySpecialCustomerModel::GetLimitEnterTimes() {
    return GameDataManager::GameSetting().SpCusComeLimitPerDay;
}

int DailySpecialCustomerModel::GetRemainTimes() {
    // A count of 5 under a limit of 3 gives -2, so test for <= 0, not for 0.
    return GetLimitEnterTimes() - TodaysVisits().todayAutoApearCount;
}

std::optional<int> DailySpecialCustomerModel::GetNextCustomerApearTimeRemain() {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return std::nullopt;
    // Due at 1000, a clock of 940 gives 60 and one of 1010 gives 0.
    return std::max(0, SaturatingCast<int>(SaturatingSubtract(TodaysVisits().nextCusComeTimestamp, *now)));
}

bool DailySpecialCustomerModel::RecordSpCusEnter() {
    const auto now = GameDataManager::GetServerTimeStamp();
    // The wait is not checked here: a visit before its time still counts.
    if (!now || GetRemainTimes() <= 0)
        return false;
    TodaysVisits().nextCusComeTimestamp =
        *now + ToRandomValue(GameDataManager::GameSetting().SpCusComePassSecondRange);
    ++TodaysVisits().todayAutoApearCount;
    GameDataManager::DailyUserData().SaveData();
    return true;
}

} // namespace quorin
