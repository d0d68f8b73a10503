/*
 * Refills the counters of the daily parts, mostly from the settings. The base class calls the
 * resets when a day starts and saves the record after them, so they do not save themselves. Limits
 * are copied into the remaining counts, so a changed setting shows at the next reset.
 */
#include "save/records/daily/DailyParts.h"

#include "config/moba/NewMOBAGameSettings.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"

namespace quorin {

void DailyHall::OnFirstInit() {
    // The first day has the tutorial in place of a welcome.
    hasShowWelcomeToday = true;
    // NextDay is not run for the first day, so the count starts here and becomes 2 at the first
    // boundary.
    loginDays = 1;
}

void DailyHall::NextDay() {
    hasShowWelcomeToday = false;
    ++loginDays;
}

void DailyESportsMatch::ResetParams() {
    TodayHasPlayTimes = 0;
    ResetMobaUserData();
}

void DailyESportsMatch::ResetMobaUserData() {
    const NewMOBAGameSetting& setting = GameDataManager::MOBAGameSetting();
    MOBALadderRemainAdsTimes = setting.LadderChallengeTimesAdsPerday;
    MOBALadderRemainTimes = setting.LadderChallengeTimesPerday;
    // Raised after both counts are filled, so that listeners read the new ones.
    onResetMOBALadder();
}

void SponsorCDInfo::SaveData() {
    // The wait is a field inside the daily record, so saving it writes the whole record.
    GameDataManager::DailyUserData().SaveData();
}

int DailySponsor::GetFreeTimesPerDay() {
    return GameDataManager::GameSetting().FreeSponsorPerDay;
}

int DailySponsor::GetSpecialSponsorNeedTimes() {
    return GameDataManager::GameSetting().SpecialSponsorNeedTimes;
}

void DailyAllNight::OnPassDay() {
    RemainTimes = GameDataManager::GameSetting().AllNightPerDayLimit;
}

void DailySpecialCustomer::Reset() {
    nextCusComeTimestamp = 0;
    todayAutoApearCount = 0;
    dailySpCusInfo.clear();
}

void DailySubbranchUserData::PassDaySet() {
    const SubbranchSettingsCfg& setting = GameDataManager::SubbranchSettingsCfgs().Setting();
    freetimesRemain = setting.FreeHire;
    daytimesRemain = setting.TotalHireCount;
    adLevelUpShopManagerDayCount = setting.ADForManager;
}

} // namespace quorin
