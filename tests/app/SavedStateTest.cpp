/*
 * Checks what survives between sessions of the game by loading it, changing its state, going away
 * and loading it again. Both tests read the state back through the game's own managers after the
 * last load, so a value passes only if it was saved and then kept on loading.
 */
#include "app/manager/GameManager.h"
#include "config/missions/DailyMissionCfgs.h"
#include "core/redpoint/RedPointManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "guide/missions/MissionObsevers.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "support/GameTest.h"

#include <string>

namespace quorin {

namespace {

using SavedStateTest = GameTest;

TEST_F(SavedStateTest, AMissionsRedDotOutlastsAQuitButNotItsMission) {
    LoadGame();
    // A copy, as the id is used again after the reload; front() needs at least one mission drawn.
    const std::string mission = GameDataManager::DailyUserData().DailyMission_.GetMissions().front()->ID;
    // Only the dot of a mission that is still ready may outlast the quit, whichever mission was drawn.
    const DailyMissionCfg& row = *GameDataManager::DailyMissionCfgs().FindConfig(mission);
    DailyMissionObseverSimple(row).SetProgress(row.ActionValue);
    for (const std::string& id : {mission, std::string("of yesterday")})
        RedPointManager::Instance().SetRedPointActive(RedPointGroup::MissionComplete, id, true);
    Away(60);
    LoadGame();
    EXPECT_TRUE(RedPointManager::Instance().IsRedPointActive(RedPointGroup::MissionComplete, mission));
    // This id matches no mission, so the load must drop its dot.
    EXPECT_FALSE(
        RedPointManager::Instance().IsRedPointActive(RedPointGroup::MissionComplete, "of yesterday"));
}

TEST_F(SavedStateTest, AfterARestartTheGameSavesAndRollsItsDaysAgain) {
    LoadGame();
    GameManager::Instance().ReStartGame();
    Wait(1.5);
    LoadGame();
    GoodsBagUtility::Exp().Set(5, MathOperator::SetValue);
    // One day of seconds, so the login days go from 1 to 2.
    Pause(86'400);
    Wait(2);
    EXPECT_EQ(GameDataManager::DailyUserData().DailyHall_.loginDays, 2);
    Away(1);
    LoadGame();
    EXPECT_EQ(Play("goods goods_exp"), "goods_exp 5\n");
}

} // namespace

} // namespace quorin
