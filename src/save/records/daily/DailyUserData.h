#pragma once

#include "save/files/BaseUserData.h"
#include "save/records/daily/DailyMissionUserDatas.h"
#include "save/records/daily/DailyParts.h"

#include <vector>

namespace quorin {

/// Everything that starts afresh once a day. From the moment that the game is initialised, it looks for
/// the day boundary every second.
class DailyUserData final : public BaseUserData<DailyUserData> {
public:
    FIELDS(DailyHall_, DailyMission_, DailyESportsMatch_, DailySponsor_, DailyAllNight_,
           DailySpecialCustomer_, DailySubbranch_)

    void OnLoadFailAndNew() override { Init(); }
    void AfterLoaded() override { Init(); }

    DailyHall DailyHall_;
    DailyMissionUserDatas DailyMission_;
    DailyESportsMatch DailyESportsMatch_;
    DailySponsor DailySponsor_;
    DailyAllNight DailyAllNight_;
    DailySpecialCustomer DailySpecialCustomer_;
    DailySubbranchUserData DailySubbranch_;

private:
    void Init();
    void CheckPassDayAfterGameReady();
    void CheckPassDay();
    std::vector<BaseDailyUserDatas*> Parts();

    bool m_SyncedFlag = false;
};

} // namespace quorin
