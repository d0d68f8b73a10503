/*
 * Spends and restores the chain's power, by elapsed time and by adverts. Recover turns the time
 * since the saved timestamp into points, while Info reports the current points and the countdown,
 * so most tests set the record, move the clock, call Recover and then ask Info.
 */
#include "subbranch/rules/SubbranchHp.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class SubbranchHpTest : public ChainStoreTest {
protected:
    static Subbranch_Hp& Hp() { return GameDataManager::SubbranchUserData().hp; }
    static int Cycle() { return Subbranch::Setting().PowerRecoverTime; }
    static int Limit() { return Subbranch::Setting().PowerLimit; }
};

TEST_F(SubbranchHpTest, SpentFromFullTheFirstPointStartsAtOnceWithoutOverflow) {
    Hp().current = static_cast<float>(Limit());
    Hp().lastRecoverTimestamp = Now();
    SubbranchHp::Recover();
    ASSERT_EQ(Hp().lastRecoverTimestamp, IUserDataRecoverPointByTime::kFullMark);
    ASSERT_TRUE(SubbranchHp::Release(1));
    // Asked before the tick has replaced the full mark.
    EXPECT_EQ(SubbranchHp::Info().countdown, Cycle());
    SubbranchHp::Recover();
    EXPECT_EQ(Hp().lastRecoverTimestamp, Now());
    EXPECT_EQ(SubbranchHp::Info().cur, Limit() - 1);
}

TEST_F(SubbranchHpTest, TimeCatchesUpWithEveryWholeCycle) {
    Hp().current = 3;
    Hp().lastRecoverTimestamp = Now();
    // Three whole cycles give 3 + 3 = 6 points, and the odd 20 seconds carry over to the next
    // point.
    Skip(3 * Cycle() + 20);
    SubbranchHp::Recover();
    EXPECT_EQ(SubbranchHp::Count(), 6);
    EXPECT_EQ(SubbranchHp::Info().countdown, Cycle() - 20);
    Skip(100 * Cycle());
    SubbranchHp::Recover();
    // A hundred cycles stop at the limit, where there is nothing left to count down.
    EXPECT_EQ(SubbranchHp::Info().cur, Limit());
    EXPECT_EQ(SubbranchHp::Info().countdown, 0);
}

TEST_F(SubbranchHpTest, SpendingMoreThanIsHeldChangesNothing) {
    Hp().current = 2;
    // Spending is all or nothing: the 2 points held are not used up towards the 3 asked for.
    EXPECT_FALSE(SubbranchHp::Release(3));
    EXPECT_EQ(Hp().current, 2);
}

TEST_F(SubbranchHpTest, AdvertsRefillUpToTheStoreAndAreRefusedWhenFullOrSpent) {
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    SubbranchHp::ResetDailyIfNeeded();
    Hp().current = static_cast<float>(Limit());
    EXPECT_EQ(SubbranchHp::CanRefillByAd(), SubbranchHp::AdRefill::Full);
    Hp().current = static_cast<float>(Limit() - 2);
    EXPECT_EQ(SubbranchHp::CanRefillByAd(), SubbranchHp::AdRefill::Allowed);
    // Being full is judged by PowerLimit, but an advert may fill up to PowerMaxValue, so the room
    // is measured to the latter.
    const int room = setting.PowerMaxValue - (Limit() - 2);
    EXPECT_EQ(SubbranchHp::RefillByAd(), std::min(room, setting.PowerAddPerTimes));
    EXPECT_LE(Hp().current, static_cast<float>(setting.PowerMaxValue));
    Hp().current = 0;
    while (SubbranchHp::RemainGetHPTime() > 0)
        SubbranchHp::RefillByAd();
    EXPECT_EQ(Hp().getHPTime, setting.DailyPowerTimes);
    // Emptied again so that the refusal can only come from the adverts being used up.
    Hp().current = 0;
    EXPECT_EQ(SubbranchHp::CanRefillByAd(), SubbranchHp::AdRefill::NoneLeftToday);
    // A day of 86400 seconds later, the reset gives back the full daily number.
    Skip(86400);
    SubbranchHp::ResetDailyIfNeeded();
    EXPECT_EQ(SubbranchHp::RemainGetHPTime(), setting.DailyPowerTimes);
}

} // namespace
} // namespace quorin
