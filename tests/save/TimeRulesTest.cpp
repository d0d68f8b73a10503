/*
 * Checks the rules that turn passing time into cooldowns, refilled stocks, idle income and new
 * days. The tests move the clock with Skip() while the game runs or with Away() while it is
 * closed, then read the records again. Time::NotYetAgreed starts the game without a trusted time:
 * until AgreeOnTime(), elapsed time must be neither credited nor lost. Several getters also bring
 * the record up to date as they read it, so the order of the checks matters.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/io/FileUtil.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/hall/ExtraCoinsUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "save/records/progress/HardwareGameUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "save/time/TimeHelper.h"
#include "support/SavedGameTest.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorin {

namespace {

constexpr int kDay = 86'400;

class TimeRulesTest : public SavedGameTest {
protected:
    // Fetched at each call, because Away() relaunches the game and loads the records again.
    static DailyUserData& Daily() { return GameDataManager::DailyUserData(); }
    static IUserDataCD& Cooldown() { return Daily().DailySponsor_.PublicCDInfo_; }
};

/// Five points by time, eight by rewards, one every 300 seconds.
struct SampleStock final : StoredRecoverPoints {
    float GetRecoverCycle() const override { return 300; }
    float GetRecoverMax() const override { return 5; }
    float GetStoreMax() const override { return 8; }
    float GetCurrentValue() const override { return points; }
    // Stores the value as it comes, so that the limits seen in the tests are those kept by the
    // base class.
    void SetCurrentValue(float value) override { points = value; }
    // Counts the calls, so that a test can tell a change that is saved from one that is not.
    void SaveData() override { ++saves; }

    float points = 0;
    int saves = 0;
};

// At 0.5 a second the limit of 100 is reached after 200 seconds.
struct SampleIncome final : IPlaceAward {
    std::int64_t GetLimitAwardCount() const override { return 100; }
    float GetPerSecondAward() const override { return rate; }
    void SaveData() override {}

    float rate = 0.5f;
};

TEST_F(TimeRulesTest, ACooldownRunsWhileTheGameIsClosed) {
    ASSERT_TRUE(Cooldown().SetIntoCD(600));
    Away(200, Time::NotYetAgreed);
    // The 200 seconds away are not counted yet, and the answer is "unknown" rather than the old
    // 600.
    EXPECT_EQ(Cooldown().GetCDTimeRemain(), kUnknownTimeRemain);
    AgreeOnTime();
    EXPECT_EQ(Cooldown().GetCDTimeRemain(), 400);
    // A running cooldown refuses a new one and logs it. The refused 5 must not be remembered
    // either, as the last check shows.
    EXPECT_FALSE(Cooldown().SetIntoCD(5));
    EXPECT_EQ(m_Log->Take("正处于冷却中"), 1);

    // Takes 100 seconds off the 400 that are left, so the cooldown ends exactly after the 300
    // skipped next.
    Cooldown().SetReleaseCD(100);
    Skip(300);
    // Zero repeats the last length that was accepted, here 600.
    EXPECT_TRUE(Cooldown().SetIntoCD(0));
    EXPECT_EQ(Cooldown().GetCDTimeRemain(), 600);
}

TEST_F(TimeRulesTest, ATrainingOrRestOfLengthZeroEndsAtOnce) {
    TeamMemberUserDataArgs& member = *GameDataManager::TeamMemberUserData().GetList().front();
    for (IUserDataCD* timer : std::initializer_list<IUserDataCD*>{&member.TrainInfo, &member.TrainCD}) {
        timer->SetIntoCD(60);
        Skip(60);
        // These two timers take zero literally, unlike the sponsor's cooldown above, where it
        // repeats the previous length.
        EXPECT_TRUE(timer->SetIntoCD(0));
        EXPECT_EQ(timer->GetCDTimeRemain(), 0);
    }
    member.TrainInfo.SetIntoCD(60);
    Away(20);
    // The list is asked again instead of using member, which was taken before the relaunch. Of 60
    // seconds, 20 passed while the game was closed.
    EXPECT_EQ(GameDataManager::TeamMemberUserData().GetList().front()->TrainInfo.GetCDTimeRemain(), 40);
}

TEST_F(TimeRulesTest, ABenefitExtendsFromWhatIsLeftUpToItsLimit) {
    ExtraCoinsUserData& benefit = GameDataManager::ExtraCoinsUserData();
    // A reference into the live settings, so each assignment below takes effect at once.
    int& limit = App::Get<GameSettings>().Setting().ExtracCoinsTimeLimit;
    limit = 800;
    benefit.AddDurationTime(300);
    Skip(1000);
    // The first 300 seconds ran out 700 seconds ago. An expired end must not count as negative
    // time, so the benefit starts afresh at 300.
    benefit.AddDurationTime(300);
    EXPECT_EQ(benefit.GetDuration(), 300);
    // 300 left and 9000 more make 9300, which the limit cuts to 800.
    benefit.AddDurationTime(9000);
    EXPECT_EQ(benefit.GetDuration(), 800);
    limit = 500;
    // A lowered limit also shortens a benefit that is already running. Reading the duration moves
    // the stored end, which is why the timestamp is checked afterwards.
    EXPECT_EQ(benefit.GetDuration(), 500);
    EXPECT_EQ(benefit.BenefitEndTimestamp, Now() + 500);
}

TEST_F(TimeRulesTest, AStockGainsOnePointPerWholeCycle) {
    // Stands in the timestamp's place while a stock is full and no cycle is running.
    const std::int64_t full = IUserDataRecoverPointByTime::kFullMark;
    // The first three rows refill. After 299 seconds no cycle is whole and nothing changes. After
    // 700, two cycles give two points and the timestamp advances by 600, keeping the remaining
    // 100. After 9000, the stock stops at 5, and the timestamp advances only by the three cycles
    // used: 9000 - 900 = 8100.
    const struct {
        float points;
        std::int64_t since;
        float pointsAfter;
        std::int64_t sinceAfter;
        int saves;
    } cases[] = {
        {2, Now() - 299, 2, Now() - 299, 0},   {2, Now() - 700, 4, Now() - 100, 1},
        {2, Now() - 9000, 5, Now() - 8100, 1}, {2, 0, 2, Now(), 0},
        {2, Now() + 500, 2, Now(), 0},         {4, full, 4, Now(), 0},
        {7, Now() - 900, 7, full, 1},          {9, 0, 8, 0, 0},
    };
    // In the other rows a timestamp that is zero, in the future or the full mark restarts at the
    // present time, unsaved, while points are below 5. With 7 points the stock is marked full and
    // saved. Nine points exceed the store and are cut to 8.
    for (const auto& test : cases) {
        SampleStock stock;
        stock.points = test.points;
        stock.lastRecoverTimestamp = test.since;
        stock.UpdateInfo();
        EXPECT_EQ(std::tie(stock.points, stock.lastRecoverTimestamp, stock.saves),
                  std::tie(test.pointsAfter, test.sinceAfter, test.saves));
    }
}

TEST_F(TimeRulesTest, SpendingFromAFullStockStartsANewCycle) {
    SampleStock stock;
    stock.lastRecoverTimestamp = Now();
    // The store holds at most 8, which is why releasing 9 is refused below and releasing 5 leaves
    // 3.
    stock.AddCurrentValue(20);
    stock.UpdateInfo();
    EXPECT_FALSE(stock.ReleasePoint(9));
    EXPECT_TRUE(stock.ReleasePoint(5));
    // No cycle runs until the next UpdateInfo(), so there is no time to the next point yet, while
    // two missing points already count as 600 seconds.
    EXPECT_EQ(stock.RecoverTimeRemain(), 0);
    EXPECT_EQ(stock.RecoverFullTimeRemain(), 600);
    // Starts the cycle at the present time; 100 seconds later, 200 of its 300 are left.
    stock.UpdateInfo();
    Skip(100);
    EXPECT_EQ(stock.RecoverTimeRemain(), 200);
}

TEST_F(TimeRulesTest, AStockRefillsAcrossAClosedGameOnceTimeIsTrusted) {
    const auto plays = []() -> HardwareGameUserData& { return GameDataManager::HardwareGameUserData(); };
    plays().ReleasePoint(plays().GetRecoverMax());
    plays().UpdateInfo();
    plays().SaveData();
    Away(2.5 * plays().GetRecoverCycle(), Time::NotYetAgreed);
    // Without trusted time this update must leave the timestamp alone. Restarting it here would
    // lose the time spent away.
    plays().UpdateInfo();
    EXPECT_EQ(plays().remainTimes, 0);
    AgreeOnTime();
    plays().UpdateInfo();
    // Of 2.5 cycles, only the two whole ones give a point.
    EXPECT_EQ(plays().remainTimes, 2);
}

TEST_F(TimeRulesTest, TriesRefillThroughTheirCountdown) {
    VipRoomUserData& room = GameDataManager::VipRoomUserData();
    const int cycle = static_cast<int>(room.GetRecoverCycle());
    room.AddPlayGameMaxCount(1);
    room.CutPlayGameCount(2);
    // With tries missing, this call also starts the countdown.
    EXPECT_EQ(room.RecoverTimeRemain(), cycle);
    Skip(2 * cycle + 10);
    // Reading the countdown does the refilling: two whole cycles give two tries and 10 seconds go
    // towards the third. It has to come before the check of SurplusPlayGameNum.
    EXPECT_EQ(room.RecoverTimeRemain(), cycle - 10);
    EXPECT_EQ(room.SurplusPlayGameNum, 2);
    // A start in the future would otherwise promise a wait of six cycles; the wait is held to one.
    room.lastRecoverTimestamp = Now() + 5 * cycle;
    EXPECT_EQ(room.RecoverTimeRemain(), cycle);

    auto& city = GameDataManager::SubbranchUserData().cities.emplace_back(
        GameDataManager::SubbranchCfgs().DesList().front().ID);
    // Called for its effect: the first look starts the new city's clock, and the time skipped next
    // counts from there.
    city.RecoverTimeRemain();
    Skip(10 * kDay + 1);
    EXPECT_EQ(city.RecoverTimeRemain(), 0);
    EXPECT_EQ(city.GetCurrentValue(), city.GetRecoverMax());
    // Once full, the stock takes the present time as its mark, so time spent full cannot be turned
    // into points later.
    EXPECT_EQ(city.lastRecoverTimestamp, Now());
}

TEST_F(TimeRulesTest, IdleIncomeCarriesFractionsAndStopsAtItsCap) {
    SampleIncome income;
    EXPECT_EQ(income.CheckAwardCount(), 0);
    for (const auto& [seconds, accrued] : {std::pair(2, 0), {1, 1}, {78, 40}}) {
        Skip(seconds);
        EXPECT_EQ(income.CheckAwardCount(), accrued);
    }
    // 40 of 100 have accrued, and the other 60 take 120 seconds at 0.5 a second.
    EXPECT_EQ(income.GetSecondToFull(), 120);
    Skip(7 * kDay);
    EXPECT_EQ(income.CheckAwardCount(), 100);

    // A claim starts the count again. For the first 59 seconds there is no amount at all, which
    // differs from zero; at 60 seconds it is 60 * 0.5 = 30.
    income.SetClaim();
    Skip(59);
    EXPECT_EQ(income.CheckAwardCount(), std::nullopt);
    Skip(1);
    EXPECT_EQ(income.CheckAwardCount(), 30);
    income.rate = 0;
    // With no income the limit is never reached, and -1 says so instead of a division by zero.
    EXPECT_EQ(income.GetSecondToFull(), -1);
}

TEST_F(TimeRulesTest, TheHallEarnsWhileTheGameIsClosed) {
    const auto income = []() -> IPlaceAward& { return GameDataManager::UserDataModel().HallPlaceAward; };
    income().CheckAwardCount();
    income().SaveData();
    Away(7 * kDay, Time::NotYetAgreed);
    EXPECT_EQ(income().CheckAwardCount(), std::nullopt);
    AgreeOnTime();
    // Rules out a limit of zero, with which the next check would hold for a hall that earns
    // nothing.
    EXPECT_GT(income().GetLimitAwardCount(), 0);
    EXPECT_EQ(income().CheckAwardCount(), income().GetLimitAwardCount());
}

TEST_F(TimeRulesTest, TheHallEarnsWhileClosedFromItsFirstLookBeforeAnyClaim) {
    const auto income = []() -> IPlaceAward& { return GameDataManager::UserDataModel().HallPlaceAward; };
    // No SaveData() follows here, unlike in the test above: the moment of the first look has to
    // reach the disk without being asked for.
    income().CheckAwardCount();
    Away(7 * kDay);
    EXPECT_EQ(income().CheckAwardCount(), income().GetLimitAwardCount());
}

TEST_F(TimeRulesTest, EveryDailyPartRollsOnceAtMidnight) {
    const auto resets = Hear<OnDailyMissionResetArgs>(MEventType::OnDailyMissionReset);
    Daily().DailyAllNight_.RemainTimes = 0;
    Daily().DailySponsor_.SpecialSponsorNeedNormal_ = 3;
    // Stops three seconds before midnight. The two seconds run next must change nothing, and the
    // six after them end five seconds into the new day.
    Skip(static_cast<double>(TimeHelper::GetServerTime_Next24() - Now() - 3));
    RunSeconds(2);
    EXPECT_TRUE(resets->empty());
    RunSeconds(6);
    // Seven events for one midnight; the seconds run after it add no second round.
    EXPECT_EQ(resets->size(), 7U);
    EXPECT_EQ(Daily().DailyHall_.loginDays, 2);
    EXPECT_FALSE(Daily().DailyHall_.hasShowWelcomeToday);
    EXPECT_EQ(Daily().DailyAllNight_.RemainTimes, GameDataManager::GameSetting().AllNightPerDayLimit);
    // This count is not a daily one, so the roll leaves it as it was set.
    EXPECT_EQ(Daily().DailySponsor_.SpecialSponsorNeedNormal_, 3);
}

TEST_F(TimeRulesTest, DaysAwayCountAsOneAndOnlyOnTrustedTime) {
    Daily().DailyMission_.GetMissions().back()->ProgressValue = 1;
    Daily().SaveData();
    Away(5 * kDay, Time::NotYetAgreed);
    RunSeconds(2);
    // Five midnights seem to have passed, but no day may roll on a time that is not trusted yet.
    EXPECT_EQ(Daily().DailyHall_.loginDays, 1);
    AgreeOnTime();
    RunSeconds(3);
    // The five days away add one login day, not five.
    EXPECT_EQ(Daily().DailyHall_.loginDays, 2);

    const auto missions = Daily().DailyMission_.GetMissions();
    const DailyMissionCfgs& table = GameDataManager::DailyMissionCfgs();
    ASSERT_TRUE(table.IsCompleteAllMission(missions.at(0)->ID));
    // The first mission asks for all the others, and its ActionValue is their number. With a value
    // of 5, for example, the list holds six.
    EXPECT_EQ(std::ssize(missions), table.FindConfig(missions[0]->ID)->ActionValue + 1);
    EXPECT_TRUE(
        std::ranges::all_of(missions, [](const auto* mission) { return mission->ProgressValue == 0; }));
}

TEST_F(TimeRulesTest, ADamagedBoundaryNeitherStopsTheDaysNorSkipsOne) {
    struct Case {
        std::int64_t stamp;
        int loginDays;
    };
    const std::int64_t coming = TimeHelper::GetServerTime_Next24();
    // A boundary in the past, however absurd, rolls one day. One too far ahead rolls none, but is
    // pulled back to the coming midnight; left alone, it would hold up the days for weeks or for
    // good.
    for (const Case& damaged : {Case{-7, 2}, Case{12, 2}, Case{1'500'000'000, 2}, Case{coming + 40 * kDay, 1},
                                Case{std::numeric_limits<std::int64_t>::max(), 1}}) {
        DailyHall& hall = Daily().DailyHall_;
        hall.loginDays = 1;
        hall.nextDayStamp = damaged.stamp;
        RunSeconds(2);
        EXPECT_EQ(hall.loginDays, damaged.loginDays) << damaged.stamp;
        EXPECT_EQ(hall.nextDayStamp, coming) << damaged.stamp;
    }
    // The last case left one login day and a repaired boundary, so the next midnight must roll as
    // usual and make it two.
    Skip(static_cast<double>(coming - Now() + 1));
    RunSeconds(2);
    EXPECT_EQ(Daily().DailyHall_.loginDays, 2);
}

TEST_F(TimeRulesTest, APartMissingFromTheFileHasItsFirstDayAndTheOthersKeepTheirs) {
    const std::int64_t coming = TimeHelper::GetServerTime_Next24();
    Quit();
    // Written after Quit(), so the closing game cannot overwrite it. Only two parts are present,
    // and their boundary is the coming midnight, which means that their day is still running.
    FileUtil::WriteFileByPath(
        m_Folder.Persistent() / "DailyUserData",
        Format(R"({{"_DailyHall": {{"nextDayStamp": {0}, "loginDays": 9, "hasShowWelcomeToday": true}},
                   "_DailyAllNight": {{"nextDayStamp": {0}, "RemainTimes": 0}}}})",
               coming));
    Launch();
    RunSeconds(2);
    EXPECT_EQ(Daily().DailyHall_.loginDays, 9);
    EXPECT_EQ(Daily().DailyAllNight_.RemainTimes, 0);
    // A part without an entry begins as on a first day, with its full allowance and the same
    // coming boundary.
    EXPECT_EQ(Daily().DailySponsor_.FreeTimesRemain_, GameDataManager::GameSetting().FreeSponsorPerDay);
    EXPECT_EQ(Daily().DailySponsor_.nextDayStamp, coming);
    EXPECT_FALSE(Daily().DailyMission_.GetMissions().empty());
}

TEST(TimeHelperTest, KnowsTheCalendar) {
    EXPECT_EQ(TimeHelper::GetWeek(2024, 1, 1), 1);
    // This is the last second of 1 January 1970 in UTC, a Thursday. With true the same second
    // already falls on Friday, as it does east of Greenwich.
    EXPECT_EQ(TimeHelper::GetWeek(kDay - 1, false), 4);
    EXPECT_EQ(TimeHelper::GetWeek(kDay - 1, true), 5);
    // Eight hours ahead it is already the second day. One day later at 2:00 is 2 * kDay + 2 hours
    // there, and taking off the 8 hours gives 2 * kDay - 6 hours in UTC.
    EXPECT_EQ(TimeHelper::GetPassDayTimeStamp(kDay - 1, 8 * 3600, 1, 2), 2 * kDay - 6 * 3600);
}

} // namespace

} // namespace quorin
