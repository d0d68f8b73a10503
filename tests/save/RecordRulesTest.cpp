/*
 * Checks the rules that saved records keep while the game goes on: limits, cooldowns, daily
 * resets, events, and the repair of odd data on load. The tests work on the live records from
 * GameDataManager and move the clock with Skip or Away instead of waiting. Where a record has to
 * start out odd, its file is written first and the game launched on it. Hear gives a list that
 * fills as events come in, so it is called before the action whose events are to be counted.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/ExpatriatesCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/events/EventArgs.h"
#include "core/io/FileUtil.h"
#include "save/GameDataManager.h"
#include "save/models/DailySpecialCustomerModel.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallSkinUserData.h"
#include "save/records/hall/SerializeSceneObjectUserData.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>
#include <string>
#include <string_view>

namespace quorin {

namespace {

class RecordRulesTest : public SavedGameTest {
protected:
    // Swaps the file while the game is stopped, so that the launch loads `json` the way it loads
    // any save, repairs included. Records are to be fetched from GameDataManager after this call,
    // not before.
    void LaunchWithFile(const std::string& name, std::string_view json) {
        Quit();
        FileUtil::WriteFileByPath(m_Folder.Persistent() / name, json);
        Launch();
    }
};

TEST_F(RecordRulesTest, ADecorationListedTwiceLoadsOnce) {
    LaunchWithFile(
        "HallDecorationUserData",
        R"({"decorationsData": [{"ID": "a"}, {"ID": "b"}, {"ID": "a", "DeliverCD": {"CDRecoverCycle": 7}}]})");
    const auto owned = GameDataManager::HallDecorationUserData().GetList_Purchased();
    ASSERT_EQ(owned.size(), 2U);
    // Only the second entry of "a" has the 7: the later entry wins, yet "a" keeps its place at the
    // front.
    EXPECT_EQ(owned[0]->DeliverCD.CDRecoverCycle, 7);
}

TEST_F(RecordRulesTest, ATournamentRunsStageByStageIntoTheHistory) {
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    // With no tournament in the history yet, the first one is the answer.
    EXPECT_EQ(matches.GetMaxMatchID(), "match_1001");
    // The higher tournament is played first, so that the last check can tell the highest ID from
    // the latest one.
    for (const char* id : {"match_1003", "match_1002"}) {
        // A completed step leaves a cooldown of 600 seconds, as checked below; without this the
        // second round would begin with that of the first.
        matches.NextMatchCD_.SetClearnCD();
        matches.SetEnroll(id);
        matches.SetCompleteStep();
        EXPECT_EQ(matches.WinMaxIndex, 1);
        EXPECT_EQ(matches.GetOrderTimes(), 2);
        EXPECT_EQ(matches.NextMatchCD_.GetCDTimeRemain(), 600);
        matches.SetCompleteAllMatch();
    }
    EXPECT_FALSE(matches.IsMatching());
    EXPECT_EQ(matches.FindHistory("match_1002")->FirstCompleteTime, Now());
    EXPECT_EQ(matches.GetMaxMatchID(), "match_1003");
}

TEST_F(RecordRulesTest, AStageBeyondTheEndIsRepairedOnLoad) {
    // The JSON is left open at its end, so that each load below can close it or add to it first.
    const std::string enrolled = R"({"_ExcutingMatcheID": "match_1001", "_OrderTimes": 99)";
    LaunchWithFile("ESportsMatchUserData", enrolled + "}");
    EXPECT_EQ(GameDataManager::ESportsMatchUserData().OrderTimes_,
              ESportsMatchDataGroup("match_1001").config->MatchesCount());

    // Here the same tournament already has one completion in the history. The load then ends the
    // running one and counts it, 1 + 1 = 2, rather than setting it back to its last stage.
    LaunchWithFile("ESportsMatchUserData",
                   enrolled + R"(, "_MatchHistoryDic": {"match_1001": {"CompleteTimes": 1}}})");
    EXPECT_FALSE(GameDataManager::ESportsMatchUserData().IsMatching());
    EXPECT_EQ(GameDataManager::ESportsMatchUserData().FindHistory("match_1001")->CompleteTimes, 2);
}

TEST_F(RecordRulesTest, AShiftIsFollowedByABreakAlsoAcrossAQuit) {
    const std::string id = "staff_1001";
    ASSERT_TRUE(StaffModel::SetStaffLevelUp(id));
    EXPECT_EQ(StaffModel::FindStaffUserData(id)->FirstGainTimeStamp, Now());
    // A copy, so that the durations stay at hand while the game is left below.
    const StaffCfg_StaffLV level = *StaffDataGroup(id).ConfigLv_;
    ASSERT_TRUE(StaffModel::SetStaffSkillUse(id));
    EXPECT_EQ(StaffModel::GetStaffSkillState(id), StaffSkillStateEnum::Using);

    // Away for exactly the length of the shift, so that it ends while nobody plays. Its end does
    // not make the skill ready again: the break has to come first.
    Away(level.SkillDuration);
    EXPECT_FALSE(StaffModel::SetStaffSkillUse(id));
    StaffModel::TrySetStaffSkillIntoCD(*StaffModel::FindStaffUserData(id));
    EXPECT_EQ(StaffModel::GetStaffSkillCD(id), level.SkillCD);
    // The break is over once its full length has passed, not a second later.
    Skip(level.SkillCD);
    EXPECT_TRUE(StaffModel::SetStaffSkillUse(id));

    // Set straight to the top level, where there is nothing left to buy.
    StaffModel::FindStaffUserData(id)->Level = StaffModel::FindStaffConfig(id)->MaxLevel();
    EXPECT_FALSE(StaffModel::SetStaffLevelUp(id));
    EXPECT_FALSE(StaffModel::SetStaffSkillUse("nobody"));
}

TEST_F(RecordRulesTest, AnErrandCompletesWhenDueAndIsListedOnce) {
    ExpatriatesUserData& errands = GameDataManager::ExpatriatesUserData();
    const std::string id = GameDataManager::ExpatriatesCfgs().DesList().front().ID;
    const auto completed = Hear<OnExpatriatesCompleteArgs>(MEventType::OnExpatriatesComplete);
    for (int round = 0; round < 2; ++round) {
        // With `true`, Find adds the errand if it is not listed. The second round needs this,
        // since completing the errand in the first took it off the list.
        errands.Find(id, true)->EndStamp = Now() + 1;
        EXPECT_FALSE(errands.CompleteMission(id));
        Skip(1);
        // The ID comes from inside the entry that this call removes, so it must not be read from
        // there once the entry is gone. The errand is due in the very second of its EndStamp.
        EXPECT_TRUE(errands.CompleteMission(errands.Find(id)->ID));
    }
    // Each round is announced, but the list of completed errands holds the ID just once.
    EXPECT_EQ(completed->size(), 2U);
    EXPECT_EQ(errands.Find(id), nullptr);
    EXPECT_THAT(errands.CompleteExpatriates, testing::ElementsAre(id));
}

TEST_F(RecordRulesTest, AnAchievementStopsAtItsTarget) {
    const AchievementCfg& row = GameDataManager::AchievementCfgs().DesList().front();
    AchievementUserModelArgs& achievement = *AchievementDataGroup(row.ID).userDataArgs;
    EXPECT_FALSE(achievement.CheckProgress());
    // Five beyond the target, which CheckProgress has to cut back: with a target of 10, 15 becomes
    // 10. The target is kept as text in the configuration, hence the conversions.
    achievement.ProgressValue = std::stoll(row.ActionValue) + 5;
    EXPECT_TRUE(achievement.CheckProgress());
    EXPECT_EQ(std::to_string(achievement.ProgressValue), row.ActionValue);
}

TEST_F(RecordRulesTest, TheMissionChainRunsToItsEnd) {
    TutorialMissionUserData& chain = GameDataManager::TutorialMissionUserData();
    const auto& rows = GameDataManager::TutorialMissionCfgs().DesList();
    const auto started =
        Hear<OnTutorialMissionUpdateProgressArgs>(MEventType::OnTutorialMissionUpdateProgress);
    // A mission is already current at the start, so the loop handles it before asking for the
    // next. NextMission gives false after the last.
    do {
        // Far more than a mission asks for, so that one call completes it.
        chain.SetActionProgress(1'000'000'000'000);
        EXPECT_TRUE(chain.HasDone());
    } while (chain.NextMission());
    EXPECT_FALSE(chain.HasMission());
    // Each mission but the first is started by NextMission. With 3 rows that makes 2 events here,
    // and 2 * 3 = 6 entries in the progress list below.
    EXPECT_EQ(started->size(), rows.size() - 1);
    EXPECT_EQ(m_Progress->missions.size(), 2 * rows.size());
}

TEST_F(RecordRulesTest, ALeaderboardRanksThePlayerAboveATieAndAnnouncesFirstPlaceOnce) {
    const auto places = Hear<OnVipGameTopArgs>(MEventType::VipGameRankingTop);
    VipGameRankUserData& ranks = GameDataManager::VipGameRankUserData();
    // A reference to the live board, so that the checks below see the list as it is after each new
    // score.
    const VipGameInfoModel& board = *ranks.GetRankDatas().front();
    const std::string game = board.ID;
    ASSERT_EQ(board.list.size(), 6U);
    EXPECT_EQ(board.list.back().isSelf, 1);
    EXPECT_TRUE(places->empty());

    const int best = board.list.front().Score;
    // Equal to the leader's score and not above it: a tie has to put the player first.
    ranks.UpdateUserGameScore(game, best);
    // A worse score afterwards neither lowers the best one nor costs the place, and being first
    // still is not announced again.
    ranks.UpdateUserGameScore(game, 1);
    EXPECT_EQ(board.list.front().isSelf, 1);
    EXPECT_EQ(ranks.GetGameMaxScoreByID(game), best);
    EXPECT_EQ(places->size(), 1U);
    // A day later the player's best score starts again from 0.
    Skip(86'400);
    EXPECT_EQ(ranks.GetGameMaxScoreByID(game), 0);
}

TEST_F(RecordRulesTest, TheWheelsDailyCountStartsAfreshAndItsTotalDoesNot) {
    VipGameLotteryGetItemUserData& prizes = GameDataManager::VipGameLotteryGetItemUserData();
    prizes.AddAlreadyNum("item1001", 2);
    // Only the size of the amount counts, not its sign: 2 + 3 = 5.
    prizes.AddAlreadyNum("item1001", -3);
    EXPECT_EQ(prizes.GetAlreadyNum("item1001"), 5);
    Skip(86'400);
    EXPECT_EQ(prizes.GetAlreadyNum("item1001"), 0);
    EXPECT_EQ(prizes.GetTotalNum("item1001"), 5);
}

TEST_F(RecordRulesTest, ASkinExpires) {
    HallSkinUserData& skins = GameDataManager::HallSkinUserData();
    // The expiry is a time in seconds, passed as text.
    skins.SetBuySkin("Skin1001", std::to_string(Now() + 10));
    skins.SetOnOff("Skin1001", true);
    // SetOnOff with `true` is stored as 1 in IsOff.
    EXPECT_EQ(skins.GetBuySkin()->IsOff, 1);
    // The skin is gone in the very second of its expiry.
    Skip(10);
    EXPECT_EQ(skins.GetBuySkin(), nullptr);
}

TEST_F(RecordRulesTest, SceneObjectsAreTakenOutByType) {
    SerializeSceneObjectUserData& floor = GameDataManager::SerializeSceneObjectUserData();
    floor.SerializeSceneObjects_ = {{"1", "DropAward", ""}, {"2", "Rubbish", ""}, {"3", "DropAward", ""}};
    EXPECT_EQ(floor.Deserialize("DropAward").size(), 2U);
    // Deserialize removes what it returns, and an empty type takes whatever is left. After the
    // first call that is only object "2".
    EXPECT_EQ(floor.Deserialize("").at(0).Hash, "2");
    EXPECT_TRUE(floor.SerializeSceneObjects_.empty());
}

TEST_F(RecordRulesTest, OnlyAnUnlockedFloorGetsAnIncomeRecord) {
    using enum SubbranchCityOrderInMapEnum;
    auto& awards = GameDataManager::SubbranchStoreFrontAwardUserData();
    // One city with one storefront. Its ID is just "city", so ChengDu has to find it by its
    // position in the list, and floor 0 is the only one there is.
    GameDataManager::SubbranchUserData().cities.emplace_back("city").storefronts.emplace_back();
    const SubbranchStoreFrontAward* award = awards.GetStoreFrontAwardUserData(ChengDu, 0);
    ASSERT_NE(award, nullptr);
    // The record is made on the first request and must be found again on the next, not made anew.
    EXPECT_EQ(awards.GetStoreFrontAwardUserData(ChengDu, 0), award);
    EXPECT_EQ(awards.GetStoreFrontAwardUserData(ChengDu, 1), nullptr);
    EXPECT_EQ(awards.GetStoreFrontAwardUserData(XiAn, 0), nullptr);
}

TEST_F(RecordRulesTest, SpecialCustomersKeepToTheirDailyLimit) {
    int visits = 0;
    // Ends when an entry is refused; `visits` then holds the number that were let in.
    while (DailySpecialCustomerModel::RecordSpCusEnter())
        ++visits;
    EXPECT_EQ(visits, DailySpecialCustomerModel::GetLimitEnterTimes());
    EXPECT_GT(DailySpecialCustomerModel::GetNextCustomerApearTimeRemain(), 0);
}

TEST_F(RecordRulesTest, AFlagOfAnotherTypeReadsAsTheDefault) {
    TempUserData& flags = GameDataManager::TempUserData();
    flags.Set("number", 12);
    // Spaces and capitals do not matter when it is read as a bool, but as a number it gives the
    // caller's default.
    flags.Set("switch", " TRUE ");
    EXPECT_EQ(flags.GetInt("number", 7), 12);
    EXPECT_EQ(flags.GetInt("switch", 7), 7);
    EXPECT_TRUE(flags.GetBool("switch"));
    EXPECT_TRUE(flags.GetBool("number", true));
}

} // namespace

} // namespace quorin
