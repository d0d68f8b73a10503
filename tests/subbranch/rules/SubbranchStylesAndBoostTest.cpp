/*
 * Checks two rules of a flagship: which styles a floor may be built in, and how far the double
 * income can be extended. The first is read from the models of the style list, the second from the
 * city's end time after each extension.
 */
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "subbranch/popups/Pop_SubbranchDoubleFloorAward.h"
#include "subbranch/popups/Pop_SubbranchStyleSelectList.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class SubbranchStylesAndBoostTest : public ChainStoreTest {
protected:
    // A style missing from the list fails the test before Locked is returned, so the fallback
    // cannot pass for a real answer.
    static EFloorStatus StatusOf(int floor, const std::string& style) {
        for (const auto& model : SubbranchStorefrontStyleSelectViewModel::GetChildModels(kChengDu, floor))
            if (model.storefrontID == style)
                return model.floorStatus;
        ADD_FAILURE() << style << " is not offered";
        return EFloorStatus::Locked;
    }
};

TEST_F(SubbranchStylesAndBoostTest, AStyleStandsOnceAndTheSpecialOneWaitsForEveryRival) {
    BuiltFloor(0, 0, false);
    const SubbranchCfg& city = *Subbranch::GetCityConfig(kChengDu);
    EXPECT_EQ(SubbranchStorefrontStyleSelectViewModel::GetChildModels(kChengDu, 1).size(), 6u);
    EXPECT_EQ(StatusOf(1, kCafe), EFloorStatus::AreadyBuild);
    EXPECT_EQ(StatusOf(1, city.AllowStorefrontID[1]), EFloorStatus::CanBuild);
    EXPECT_EQ(StatusOf(1, city.SpecialStorefrontID), EFloorStatus::Locked);
    // The rivals go straight into the save as bought, one record for each in the config, without
    // duels or payment.
    for (const SubbranchCfg_EnemyCfgs& store : city.EnemyCfgs)
        City().beatEnemys.push_back({.State = EnemyStoreState::Buy, .PKID = store.PKID, .hasBuy = true});
    EXPECT_EQ(StatusOf(1, city.SpecialStorefrontID), EFloorStatus::CanBuild);
}

TEST_F(SubbranchStylesAndBoostTest, TheDoubleIncomeGrowsByItsStepUpToItsLimit) {
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    // The old end lies in the past, so the first extension must count from now and not from that
    // end.
    City().doubleAwardEndTimeStamps = Now() - 3600;
    std::int64_t expected = Now();
    // With a step of 30 and a limit of 100, the loop would see the end at 30, 60 and 90 seconds
    // from now.
    while (expected + setting.DoubleIncomePerTime <= Now() + setting.DoubleIncomeLimit) {
        ASSERT_EQ(Pop_SubbranchDoubleFloorAward::ExtendDoubleIncome(kChengDu),
                  Pop_SubbranchDoubleFloorAward::Extend::Extended);
        expected += setting.DoubleIncomePerTime;
        EXPECT_EQ(City().doubleAwardEndTimeStamps, expected);
    }
    // The last step is cut short at the limit, from 90 to 100 in that example. A limit that is a
    // whole number of steps leaves nothing to cut.
    if (expected < Now() + setting.DoubleIncomeLimit) {
        Pop_SubbranchDoubleFloorAward::ExtendDoubleIncome(kChengDu);
        EXPECT_EQ(City().doubleAwardEndTimeStamps, Now() + setting.DoubleIncomeLimit);
    }
    EXPECT_EQ(Pop_SubbranchDoubleFloorAward::ExtendDoubleIncome(kChengDu),
              Pop_SubbranchDoubleFloorAward::Extend::AtLimit);
}

} // namespace
} // namespace quorin
