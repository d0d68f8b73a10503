#include "app/manager/GameManager.h"
#include "core/redpoint/RedPointManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "support/GameTest.h"

#include <string>

namespace quorin {

namespace {

using SavedStateTest = GameTest;

TEST_F(SavedStateTest, AMissionsRedDotOutlastsAQuitButNotItsMission) {
    LoadGame();
    // A dot is lit only once its mission is done, and a day's progress never goes back.
    DailyMissionUserDatasArgs& done = *GameDataManager::DailyUserData().DailyMission_.GetMissions().front();
    done.HasMeetCondition = true;
    GameDataManager::DailyUserData().SaveData();
    const std::string mission = done.ID;
    for (const std::string& id : {mission, std::string("of yesterday")})
        RedPointManager::Instance().SetRedPointActive(RedPointGroup::MissionComplete, id, true);
    Away(60);
    LoadGame();
    EXPECT_TRUE(RedPointManager::Instance().IsRedPointActive(RedPointGroup::MissionComplete, mission));
    EXPECT_FALSE(
        RedPointManager::Instance().IsRedPointActive(RedPointGroup::MissionComplete, "of yesterday"));
}

TEST_F(SavedStateTest, AfterARestartTheGameSavesAndRollsItsDaysAgain) {
    LoadGame();
    GameManager::Instance().ReStartGame();
    Wait(1.5);
    LoadGame();
    GoodsBagUtility::Exp().Set(5, MathOperator::SetValue);
    Pause(86'400);
    Wait(2);
    EXPECT_EQ(GameDataManager::DailyUserData().DailyHall_.loginDays, 2);
    Away(1);
    LoadGame();
    EXPECT_EQ(Play("goods goods_exp"), "goods_exp 5\n");
}

} // namespace

} // namespace quorin
