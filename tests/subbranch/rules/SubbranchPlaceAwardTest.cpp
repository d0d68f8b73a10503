/*
 * Pins down how a built floor's income becomes diamonds: by a tap, for time spent away, and
 * through the claim that waits in a popup. Each test builds the ground floor, lets time pass or
 * backdates it, and compares the result with sums worked out here from 12 diamonds per 20 seconds.
 * Income for an absence runs from the city's offlineTime, so the tests set that to the moment the
 * absence begins. The popup tests first move the owed sum into a SubbranchOfflineClaim and then
 * settle it by a plain or a doubled claim.
 */
#include "subbranch/rules/ChainStoreFixture.h"
#include "subbranch/rules/SubbranchOfflineClaim.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quorin {
namespace {

using Award = SubbranchPlaceAwardUtility;

class SubbranchPlaceAwardTest : public ChainStoreTest {
protected:
    // The award record is dereferenced without a check, so the floor must have been built first.
    static std::int64_t LastClaim(int floor) {
        return Subbranch::GetStoreFrontAwardUserData(kChengDu, floor)->lastGetAwardTime;
    }
    /// The ground floor's income per second with its manager: 12 diamonds every 20 seconds.
    static constexpr float kPerSecond = 12.0f / 20.0f;
    // Rounds down, then caps at 43200 seconds, which is 12 hours: 1000 seconds give 600, and three
    // days give 25920 instead of 155520.
    static std::int64_t Expected(std::int64_t seconds) {
        const auto made = static_cast<std::int64_t>(std::floor(kPerSecond * static_cast<float>(seconds)));
        const auto cap = static_cast<std::int64_t>(std::floor(43200.0f * kPerSecond));
        return std::min(made, cap);
    }
    /// The ground floor built with its manager, and 1000 seconds away parked in `claim`.
    void ParkOfflineIncome(SubbranchOfflineClaim& claim) {
        BuiltFloor(0, 0, true);
        City().offlineTime = Now();
        Skip(1000);
        claim.Start(kChengDu, Now(), Award::GetTotalOfflineAwardTipViewAmountAndReset(kChengDu, Now()));
    }
};

TEST_F(SubbranchPlaceAwardTest, ATapPaysTheFinishedPartOrOneCycleAtMost) {
    const struct {
        // `since` is the age of the last claim in seconds, and `claimBack` is how far before now
        // that claim must lie afterwards. With a manager, 48 seconds hold two cycles of 20 and 8
        // over: one cycle is paid, and the 8 seconds stay on the clock. Without a manager the
        // clock restarts at now.
        std::int64_t since;
        bool manned, reward, window;
        std::int64_t paid, claimBack;
    } cases[] = {
        {8, false, false, false, 4, 0},   // 8/20 of 11
        {8, false, true, false, 8, 0},    // the reward doubles it, the window does not
        {48, false, false, false, 11, 0}, // one cycle, not two
        {48, true, false, false, 12, 8},  // the unfinished cycle carries over for a manager
        {48, true, false, true, 24, 8},   {48, true, true, true, 48, 8},
    };
    for (const auto& each : cases) {
        // The rounds share one save, so a manager posted in an earlier round is removed before the
        // floor is built again.
        GameDataManager::SubbranchShopManagerUserData().placing.clear();
        BuiltFloor(0, each.since, each.manned);
        City().doubleAwardEndTimeStamps = each.window ? Now() + 60 : 0;
        const std::int64_t before = Diamonds();
        EXPECT_TRUE(Award::ClaimAward(kChengDu, 0, each.reward, Now()));
        EXPECT_EQ(Diamonds() - before, each.paid) << each.since << each.manned << each.reward << each.window;
        EXPECT_EQ(LastClaim(0), Now() - each.claimBack);
    }
}

TEST_F(SubbranchPlaceAwardTest, OfflineIncomeAfterAClosedGameFollowsTheRateUpToTwelveHours) {
    const std::int64_t cases[] = {600, 8 * 3600, 3 * 86400};
    for (const std::int64_t seconds : cases) {
        GameDataManager::SubbranchShopManagerUserData().placing.clear();
        BuiltFloor(0, 0, true);
        City().curCityStoreOfflineAward = 0;
        City().offlineTime = Now();
        // Saved before the time passes, so that the reset sum and the new offlineTime are on
        // record when the absence begins.
        SaveAll();
        Away(static_cast<double>(seconds));
        EXPECT_EQ(Award::GetTotalOfflineAwardAmount(kChengDu, Now()), Expected(seconds)) << seconds;
    }
}

TEST_F(SubbranchPlaceAwardTest, TheDoubleWindowDoublesTheSecondsInsideIt) {
    BuiltFloor(0, 0, true);
    City().offlineTime = Now();
    City().doubleAwardEndTimeStamps = Now() + 300;
    Skip(1000);
    // Of the 1000 seconds, 300 fall inside the window and pay 360, and the other 700 pay 420: 780
    // in all, against 600 without the window.
    const auto inside = static_cast<std::int64_t>(std::floor(kPerSecond * 300.0f * 2.0f));
    EXPECT_EQ(Award::GetCityFloorOfflineAward(kChengDu, Now()), inside + Expected(700));
}

TEST_F(SubbranchPlaceAwardTest, AFloorUnderConstructionEarnsNothingAndKeepsItsStart) {
    // The negative age puts the floor's start 120 seconds ahead while offlineTime lies 1000
    // seconds back, so the start has to win over the long absence.
    BuiltFloor(0, -120, true);
    City().offlineTime = Now() - 1000;
    EXPECT_EQ(Award::GetTotalOfflineAwardAmount(kChengDu, Now()), 0);
    const std::int64_t before = Diamonds();
    EXPECT_FALSE(Award::ClaimAward(kChengDu, 0, false, Now()));
    EXPECT_EQ(Award::WordMapClaimTotalAward(kChengDu, true, Now()), 0);
    Award::ClaimCityOfflineAwardAllFloor(kChengDu, Now());
    EXPECT_EQ(Diamonds(), before);
    // A start moved to now would let the floor earn before its works are finished.
    EXPECT_EQ(LastClaim(0), Now() + 120);
}

TEST_F(SubbranchPlaceAwardTest, QuittingRecordsTheCityOnlyWhileItsFlagshipIsOpen) {
    BuiltFloor(0, 0, true);
    SubbranchSession& session = Subbranch::Session();
    session.currentCity = kChengDu;
    session.flagshipIsOpen = true;
    Skip(50);
    Award::RecordOffline();
    EXPECT_EQ(City().offlineTime, Now());

    // The window closes, and the game is quit three hours later: those hours still count.
    session.flagshipIsOpen = false;
    const std::int64_t closed = Now();
    Skip(3 * 3600);
    Award::RecordOffline();
    EXPECT_EQ(City().offlineTime, closed);
    // Counted from offlineTime and not from the floor's last claim, which is 50 seconds older:
    // 10800 seconds give 6480.
    EXPECT_EQ(Award::GetCityFloorOfflineAward(kChengDu, Now()), Expected(3 * 3600));
}

TEST_F(SubbranchPlaceAwardTest, TheClaimPopupPaysOnceAfterThreeReturns) {
    BuiltFloor(0, 0, true);
    City().offlineTime = Now() - 1000;
    const std::int64_t owedAtOpen = Award::GetTotalOfflineAwardAmount(kChengDu, Now());
    SubbranchOfflineClaim claim;
    claim.Start(kChengDu, Now(), Award::GetTotalOfflineAwardTipViewAmountAndReset(kChengDu, Now()));
    EXPECT_EQ(claim.Sum(), owedAtOpen);
    for (int away = 0; away < 3; ++away) {
        // Each absence has its start recorded before the clock moves, and each adds its own 240 to
        // the sum.
        Award::RecordOffline(kChengDu);
        Skip(400);
        claim.AddOfflineAwardInfo(Now());
    }
    const std::int64_t before = Diamonds();
    EXPECT_EQ(claim.NormalClaim(), owedAtOpen + 3 * Expected(400));
    EXPECT_EQ(Diamonds() - before, owedAtOpen + 3 * Expected(400));
    EXPECT_EQ(City().curCityStoreOfflineAward, 0);
    EXPECT_EQ(Award::GetTotalOfflineAwardAmount(kChengDu, Now()), 0);
}

TEST_F(SubbranchPlaceAwardTest, ADoubledClaimPaysTwiceWhatWasParked) {
    SubbranchOfflineClaim claim;
    ParkOfflineIncome(claim);
    const std::int64_t parked = claim.Sum();
    // With nothing parked, twice zero would equal zero and the checks below would prove nothing.
    ASSERT_GT(parked, 0);
    claim.BeginDoubledClaim();
    const std::int64_t before = Diamonds();
    EXPECT_EQ(claim.CompleteDoubledClaim(), 2 * parked);
    EXPECT_EQ(Diamonds() - before, 2 * parked);
    EXPECT_TRUE(claim.IsEmpty());
}

TEST_F(SubbranchPlaceAwardTest, WhatWasParkedForAnAdvertThatNeverPaidGoesToThePlainClaim) {
    SubbranchOfflineClaim claim;
    ParkOfflineIncome(claim);
    const std::int64_t parked = claim.Sum();
    ASSERT_GT(parked, 0);
    claim.BeginDoubledClaim();
    const std::int64_t before = Diamonds();
    // The plain claim takes back the sum that BeginDoubledClaim had set aside, so the late
    // completion finds nothing left to double.
    EXPECT_EQ(claim.NormalClaim(), parked);
    EXPECT_EQ(Diamonds() - before, parked);
    // The advert that answers after all pays nothing more.
    EXPECT_EQ(claim.CompleteDoubledClaim(), 0);
    EXPECT_EQ(Diamonds() - before, parked);
    EXPECT_TRUE(claim.IsEmpty());
}

TEST_F(SubbranchPlaceAwardTest, ARecentVisitPaysSilently) {
    BuiltFloor(0, 40, true);
    City().offlineTime = Now() - 40;
    EXPECT_FALSE(Award::GetIfAllowPopPlaceAward(kChengDu));
    const std::int64_t before = Diamonds();
    EXPECT_TRUE(Award::ClaimCityOfflineAwardAllFloor(kChengDu, Now()));
    EXPECT_EQ(Diamonds() - before, Expected(40));
    // Calling back() on an empty list is undefined, so the test has to stop here. The 24 looked
    // for below is 40 seconds at 0.6 diamonds each.
    ASSERT_FALSE(m_Messages->shown.empty());
    EXPECT_NE(m_Messages->shown.back().find("24"), std::string::npos);
}

} // namespace
} // namespace quorin
