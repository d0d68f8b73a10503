#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "save/records/daily/BaseDailyUserDatas.h"
#include "save/time/IUserDataCD.h"

#include <cstdint>
#include <string>

namespace quorin {

class DailyHall final : public BaseDailyUserDatas {
public:
    FIELDS_AFTER(BaseDailyUserDatas, loginDays, hasShowWelcomeToday)

    void NextDay();

    /// Days on which the game has run.
    int loginDays = 1;
    bool hasShowWelcomeToday = true;

private:
    void OnFirstInit() override;
    void OnPassDay() override { NextDay(); }
};

class DailyESportsMatch final : public BaseDailyUserDatas {
public:
    FIELDS_AFTER(BaseDailyUserDatas, TodayHasPlayTimes, MOBALadderRemainTimes, MOBALadderRemainAdsTimes)

    void ResetParams();
    /// Refills the ladder tries.
    void ResetMobaUserData();
    static constexpr int GetLimitTimes() { return 999'999'999; }
    bool IsLimited() const { return TodayHasPlayTimes >= GetLimitTimes(); }

    int TodayHasPlayTimes = 0;
    int MOBALadderRemainTimes = 0;
    /// Ladder tries that ads can still give today.
    int MOBALadderRemainAdsTimes = 0;
    Signal<> onResetMOBALadder;

private:
    void OnPassDay() override { ResetParams(); }
};

/// The wait between two sponsors.
class SponsorCDInfo final : public IUserDataCD {
public:
    FIELDS_AS("FinishTimestamp, CurrentCD", CompleteTimestamp, CDRecoverCycle)

    void SaveData() override;
};

class DailySponsor final : public BaseDailyUserDatas {
public:
    FIELDS_AFTER(BaseDailyUserDatas, PublicCDInfo_, FreeTimesRemain_, SpecialSponsorNeedNormal_)

    static int GetFreeTimesPerDay();
    static int GetSpecialSponsorNeedTimes();

    SponsorCDInfo PublicCDInfo_;
    int FreeTimesRemain_ = 0;
    /// Ordinary sponsors until the next exclusive one. It carries over to the next day.
    int SpecialSponsorNeedNormal_ = 0;

private:
    void OnPassDay() override { FreeTimesRemain_ = GetFreeTimesPerDay(); }
};

class DailyAllNight final : public BaseDailyUserDatas {
public:
    FIELDS_AFTER(BaseDailyUserDatas, RemainTimes)

    int RemainTimes = 0;

private:
    void OnPassDay() override;
};

struct DailySpecialCustomerArgs {
    FIELDS(ID, ComeTimes)

    std::string ID;
    int ComeTimes = 0;
};

class DailySpecialCustomer final : public BaseDailyUserDatas {
public:
    FIELDS_AFTER(BaseDailyUserDatas, nextCusComeTimestamp, todayAutoApearCount, dailySpCusInfo)

    void Reset();

    /// The earliest time at which the next may come by himself.
    std::int64_t nextCusComeTimestamp = 0;
    int todayAutoApearCount = 0;
    OrderedMap<std::string, DailySpecialCustomerArgs> dailySpCusInfo;

private:
    void OnPassDay() override { Reset(); }
};

/// What is left today of hiring and training shop managers.
class DailySubbranchUserData final : public BaseDailyUserDatas {
public:
    FIELDS_AFTER(BaseDailyUserDatas, freetimesRemain, daytimesRemain, adLevelUpShopManagerDayCount)

    void PassDaySet();

    int freetimesRemain = 0;
    int daytimesRemain = 0;
    int adLevelUpShopManagerDayCount = 0;

private:
    void OnPassDay() override { PassDaySet(); }
};

} // namespace quorin
