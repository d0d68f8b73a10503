#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/SponsorCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/operations/NewSponsorController.h"
#include "esports/popups/Pop_ESports_AreaAndTeamMember.h"
#include "esports/popups/Pop_NewSponsor.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/manager/GuideManager.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/daily/DailyMissionUserDatas.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "support/GameTest.h"

#include "app/manager/GameManager.h"
#include "characters/customers/CustomerController.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Conversions.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/controls/Toggle.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "guide/tips/GuideHandTips.h"
#include "playtest/Sight.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/GameResources.h"
#include "ui/views/GameViewManager.h"
#include "ui/widgets/goods/GoodsItems.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/messages/UINotification.h"
#include "ui/widgets/text/CustomImageText.h"

#include <map>

namespace quorin {
namespace {

using enum ESportsAreaTypeEnum;

constexpr const char* kZip = "esports_teamMember_1001";
constexpr const char* kMochi = "esports_teamMember_1002";

/// A cafe that has the members and the coins to open the wing, with the camera on the wing.
class ESportsWingTest : public GameTest {
protected:
    void OpenWing() {
        Play("enter\ngive goods_vip 3000\ngive goods_gold 900000\nwait 1\ntap Btn_ZoneLeft\nwait 2\n"
             "tap Btn_UnlockESports\nwait 2\ndismiss");
        ASSERT_TRUE(GameDataManager::ESportsUserData().GetIsUnlock());
    }
    /// Builds an area from the list of the team's areas, and takes it up to its second level.
    void BuildFromList(const std::string& row) {
        Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Tabs/Areas\ntap Areas/" + row +
             "\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\nwait 1\ndismiss");
    }
    static ESportsUserDataArgs& Area(ESportsAreaTypeEnum type) {
        return *GameDataManager::ESportsUserData().FindDataByType(type);
    }
    static TeamMemberUserDataArgs& Member(const char* id) {
        return *GameDataManager::TeamMemberUserData().Find(id);
    }
    static std::int64_t Count(const char* goods) { return GoodsBagUtility::GetGoods(goods).GetGoodsCount(); }
    /// Zip, a bronze, on his page with the goods for a level-up that raises his rank; returns his level.
    int OpenAMemberOneLevelBelowARankRise() {
        const TeamMemberCfg& zip = *GameDataManager::TeamMemberCfgs().FindConfig(kZip);
        int rankLevel = 0;
        for (int level = 1; level < zip.MaxLevel() && !rankLevel; ++level)
            if (ToInt(zip.FindLv(level + 1)->RankUp) > 0)
                rankLevel = level;
        EXPECT_GT(rankLevel, 0);
        Member(kZip).Level = rankLevel;
        Member(kZip).Rank = TeamMemberRankEnum::TheHeroicBronze;
        Member(kZip).LevelUpInfo.CompleteTimestamp = 0;
        Play("give goods_exp 9999999\ngive item3001 99\ngive item3002 99\ngive item3003 99");
        Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Grid/M1\nuntil "
             "StackPop_ESports_MemberInfo");
        return rankLevel;
    }
    /// From the area's handle: the training page, the list, and the member's train button.
    void SendToTrain(const std::string& area, const std::string& row) {
        Play("tap " + area +
             "/Handle/Visible/Offer\nuntil Pop_ESports_Train\ntap Handle/Send\n"
             "until StackPop_ESports_Train_SelectMember\ntap " +
             row +
             "/Train/Go\n"
             "gone StackPop_ESports_Train_SelectMember\ntap Close\ngone Pop_ESports_Train");
    }
};

TEST_F(ESportsWingTest, OpeningTheWingBuildsTheCoachAndTheDesksForNothingMore) {
    OpenWing();
    EXPECT_EQ(Count("goods_gold"), 900000 + 400 - GameDataManager::GameSetting().UnlockESportsConsumeCoin);
    EXPECT_EQ(Area(CoachArea).ID, "area_Coach_1");
    EXPECT_EQ(Area(TeamMemberArea).ID, "area_TeamMember_1");
    // The lock is gone, so nothing can be tapped twice; the team sits at its PCs.
    Gone("Btn_UnlockESports");
    Until("Desk1001/Site");
}

// The HUD is the hall's, laid out for the area in view: panning to the wing and back swaps the buttons.
TEST_F(ESportsWingTest, TheWingsButtonsTakeThePlaceOfTheHallsWhileTheCameraIsThere) {
    OpenWing();
    Play("regulars\ndismiss");
    const auto shown = [](std::string_view name) {
        return static_cast<bool>(App::Get<Scene>().FindActive(name));
    };
    const auto at = [this](std::string_view name) { return Until(name, 0).GetAnchoredPosition(); };
    const char* const hallOnly[] = {"Btn_Mission",     "Btn_PCLevelUp", "Btn_Deliver", "Btn_Outside",
                                    "Counter_VipGold", "Btn_Menu",      "Btn_GameMiji"};
    const char* const wingOnly[] = {"Btn_Team",  "Btn_MOBALadder", "Btn_Sponsor",
                                    "Btn_Match", "Btn_Trophy",     "Counter_Exp/Face"};
    const char* const both[] = {"Btn_Bag",      "Btn_ExtraCoin", "Btn_Accel", "Btn_TutorialMission",
                                "Btn_Collects", "Counter_Gold"};
    const auto expectZone = [&](bool inWing) {
        for (const char* name : hallOnly)
            EXPECT_EQ(shown(name), !inWing) << name;
        for (const char* name : wingOnly)
            EXPECT_EQ(shown(name), inWing) << name;
        for (const char* name : both)
            EXPECT_TRUE(shown(name)) << name;
    };
    expectZone(true);
    // The team, the ladder and the sponsors stand where the missions, PCs and orders stood; the boosts
    // close the gap that the street leaves.
    const Vec2 team = at("Btn_Team");
    const Vec2 coins = at("Btn_ExtraCoin");

    Play("tap Btn_ZoneRight\nwait 2");
    expectZone(false);
    EXPECT_EQ(at("Btn_Mission"), team);
    EXPECT_EQ(at("Btn_Accel"), coins);
    EXPECT_GT(at("Btn_ExtraCoin").y, coins.y);

    Play("tap Btn_ZoneLeft\nwait 2");
    expectZone(true);
    EXPECT_EQ(at("Btn_ExtraCoin"), coins);
    // A swipe towards the hall that springs back leaves the wing's counter in sight.
    Play("drag 300 600 270 600\nwait 1");
    expectZone(true);
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Close\ngone Pop_ESports_AreaAndTeamMember");
}

// The cafe's news comes in at the head of the screen, where the wing has its big screen: it waits for the
// hall.
TEST_F(ESportsWingTest, TheHallsNewsWaitsForTheHallAndLeavesTheBigScreenClear) {
    OpenWing();
    Play("regulars\ndismiss");
    UINotification& banner = *UIManager::Instance().GetNotification();
    banner.Add(UINotificationPlayInfo("WingTest_News", "New game", "Customers are asking for it already!"));
    Wait(1);
    ASSERT_FALSE(PopManager::Instance().HasOpenedPop());
    EXPECT_FALSE(banner.IsShownNotification());
    // A hint still answers at once what the player did.
    banner.Add(UINotificationPlayInfo("Not enough coins"));
    Wait(0.2);
    EXPECT_TRUE(banner.IsShownNotification());
    Wait(5);

    Play("tap Btn_ZoneRight\nwait 2");
    EXPECT_TRUE(WaitFor([&banner] { return banner.IsShownNotification(); }, 1));
    // Back to the wing while it is on the screen: it steps aside and is told again in the hall.
    Play("tap Btn_ZoneLeft\nwait 2");
    EXPECT_FALSE(banner.IsShownNotification());
    EXPECT_TRUE(banner.HasNeedInfo(
        [](const UINotificationPlayInfo& info) { return info.id == "WingTest_News"; }, false));
}

// So do the hall's popups that come by themselves, as a guest new to the cafe does, while the wing's own and
// what the player opens from the HUD come up in the wing. Back in the hall they give him a moment first.
TEST_F(ESportsWingTest, TheHallsNewGuestWaitsForTheHallWhileTheWingsPopupsComeUp) {
    OpenWing();
    const PopManager& pops = PopManager::Instance();
    CustomerController::Instance().SetCusCome("cus_1021");
    Play("wait 8");
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_NewCusEnter));
    for (const char* button : {"Btn_Team", "Btn_Collects"}) {
        SCOPED_TRACE(button);
        Play(std::string("tap ") + button + "\nwait 1");
        const Ref<PopBase> shown = pops.GetShownPop();
        ASSERT_TRUE(shown);
        EXPECT_NE(shown->GetPopName(), PopName::Pop_NewCusEnter);
        PopManager::Instance().Close(shown->GetPopName());
        Play("wait 1");
    }
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_NewCusEnter));

    Play("tap Btn_ZoneRight");
    ASSERT_TRUE(WaitFor([] { return GameViewManager::Instance().IsInGameView(GameViewSceneType::Hall); }, 2));
    Wait(1);
    EXPECT_FALSE(pops.IsOpening(PopName::Pop_NewCusEnter)) << "a moment to see the hall";
    Until("Pop_NewCusEnter", 2);
}

TEST_F(ESportsWingTest, EveryAreaIsBuiltAndRebuiltByTaps) {
    OpenWing();
    Play("give goods_gold 9000000\ngive item3002 40");
    struct Case {
        ESportsAreaTypeEnum type;
        const char* node;
        const char* row;
        int levels;
    };
    const Case cases[] = {{ReplayArea, "Replay", "A1", 5},     {TacticArea, "Tactic", "A2", 5},
                          {ReactionArea, "Reaction", "A3", 5}, {PTArea, "Gym", "A4", 5},
                          {SponsorArea, "Sponsor", "A7", 3},   {SreenArea, "Screen", "A8", 3},
                          {TrophyArea, "Trophy", "A9", 3},     {CoachArea, nullptr, "A5", 5},
                          {TeamMemberArea, nullptr, "A6", 3}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        if (each.node) {
            Play(std::string("tap ") + each.node +
                 "/Build/Visible\nuntil StackPop_ESports_AreaBuild\n"
                 "tap Buttons/Buy\ngone StackPop_ESports_AreaBuild\ndismiss");
            EXPECT_TRUE(Area(each.type).ID.ends_with("_1"));
        }
        Play(std::string("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Tabs/Areas\ntap Areas/") +
             each.row + "\nuntil StackPop_ESports_AreaBuild");
        for (int level = 1; level < each.levels; ++level) {
            Play("tap Buttons/Buy\nwait 0.8");
            EXPECT_EQ(Area(each.type).Level, level + 1);
        }
        // From the top of the first state into the second: the popups close, the area looks new.
        Play("tap Buttons/Buy\ngone StackPop_ESports_AreaBuild\ngone Pop_ESports_AreaAndTeamMember\ndismiss");
        EXPECT_TRUE(Area(each.type).ID.ends_with("_2"));
        EXPECT_EQ(Area(each.type).Level, 1);
    }
}

TEST_F(ESportsWingTest, TwoMembersTrainAtOnceAndOneFinishesWhileTheGameIsClosed) {
    OpenWing();
    Play("tap Replay/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss\n"
         "tap Tactic/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss");
    SendToTrain("Replay", "M1");
    SendToTrain("Tactic", "M2");
    EXPECT_TRUE(ESportsTeamMemberTrainModel::GetIfTraining(kZip));
    EXPECT_TRUE(ESportsTeamMemberTrainModel::GetIfTraining(kMochi));
    // Zip is off his seat while he trains.
    Gone("Desk1001/Site/Agent_TeamMember");

    const std::int64_t exp = Count("goods_exp");
    Wait(61);
    Play("dismiss\ntap Replay/Handle/Visible/Claim\nwait 1");
    EXPECT_EQ(Count("goods_exp"), exp + 40);
    EXPECT_FALSE(ESportsTeamMemberTrainModel::GetIfAnyAwards(kZip));

    // The tactics take three minutes, spent away from the game.
    Away(3600);
    Play("enter\nwait 1\ndismiss\ntap Btn_ZoneLeft\nwait 2\ndismiss\nuntil Tactic/Handle/Visible/Claim\n"
         "tap Tactic/Handle/Visible/Claim\nwait 1");
    EXPECT_EQ(Count("goods_exp"), exp + 40 + 150);
    EXPECT_TRUE(ESportsTeamMemberTrainModel::GetUsingMemberID(TacticArea).empty());
}

// The head over a training caps it at the area's time, and remembers the cap until it sees the training
// end. A training that a speed-up item ends and that is claimed at once leaves the cap behind: the next,
// longer one must not be cut to it.
TEST_F(ESportsWingTest, ATrainingClaimedAtOnceLeavesTheNextOneItsFullTime) {
    OpenWing();
    Play("regulars\ndismiss\ngive item1002 1\ntap Replay/Build/Visible\nuntil "
         "StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss\n"
         "tap Tactic/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss");
    SendToTrain("Replay", "M1");
    Play("wait 2\ntap Replay/Handle/Visible/Training\nuntil Pop_ESports_Train\ntap Row_1/Cell\n"
         "until StackPop_InBagItem\ntap Bottom/Use\nuntil Claim/Collect 3\ntap Claim/Collect\ntap Close\n"
         "gone Pop_ESports_Train");
    ASSERT_FALSE(ESportsTeamMemberTrainModel::GetIfAnyAwards(kZip));

    // After his rest, Zip goes to the board.
    Wait(15);
    SendToTrain("Tactic", "M1");
    Until("Tactic/Handle/Visible/Training");
    Wait(3);
    const std::int64_t left =
        Member(kZip).TrainInfo.CompleteTimestamp - *GameDataManager::GetServerTimeStamp();
    EXPECT_GT(left, 170);
}

TEST_F(ESportsWingTest, ABagItemCutsATrainingShort) {
    OpenWing();
    Play("give item1002 1\ntap Tactic/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss");
    SendToTrain("Tactic", "M3");
    // The training page has the item in its strip; using it leaves the award to collect.
    Play("tap Tactic/Handle/Visible/Training\nuntil Pop_ESports_Train\ntap Row_1/Cell\n"
         "until StackPop_InBagItem\ntap Bottom/Use\nwait 0.3");
    // A copy of the item flies from its cell towards the member's head.
    const std::vector<Ref<Node>> icons = Sight::FindShown("Row_1/Cell/Frame/Icon");
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_EQ(icons[0]->Get<Image>()->GetSpriteName().name, icons[1]->Get<Image>()->GetSpriteName().name);
    EXPECT_GT(icons[1]->GetPosition().y, icons[0]->GetPosition().y);
    Play("wait 1.7\nuntil Claim/Collect 3\ntap Claim/Collect\nwait 1");
    EXPECT_EQ(Sight::FindShown("Row_1/Cell/Frame/Icon").size(), 1U) << "the copy is gone once it has arrived";
    EXPECT_EQ(Count("item1002"), 0);
    EXPECT_TRUE(ESportsTeamMemberTrainModel::GetUsingMemberID(TacticArea).empty());
    EXPECT_EQ(Count("goods_exp"), 150);
}

TEST_F(ESportsWingTest, AMemberLevelsUpWithEitherButton) {
    OpenWing();
    const TeamMemberCfg& zip = *GameDataManager::TeamMemberCfgs().FindConfig(kZip);
    Play("give goods_exp " + zip.FindLv(1)->LevelNeedExp);
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Grid/M1\nuntil StackPop_ESports_MemberInfo\n"
         "tap Buttons/LevelUp\nwait 1");
    EXPECT_EQ(Member(kZip).Level, 2);
    EXPECT_EQ(Count("goods_exp"), 0);

    // Level 3 costs coins besides the experience; the advert makes up for missing experience alone.
    Member(kZip).Level = 3;
    Member(kZip).LevelUpInfo.CompleteTimestamp = 0;
    const TeamMemberCfg_Lvs& third = *zip.FindLv(3);
    Play("give goods_exp " + std::to_string(ToLong(third.LevelNeedExp) - 5) +
         "\nwait 1.5\nuntil Buttons/TopUp\ntap Buttons/TopUp\nwait 8");
    EXPECT_EQ(Member(kZip).Level, 4);
    EXPECT_EQ(Count("goods_exp"), 0);
    EXPECT_EQ(Count("goods_gold"), 900000 + 400 - GameDataManager::GameSetting().UnlockESportsConsumeCoin -
                                       ToLong(third.NeedGoodsCount1));
}

/// The big screen's battle points follow a level-up at once, as the tournament's popup does.
TEST_F(ESportsWingTest, TheBigScreensBattlePointsFollowALevelUp) {
    OpenWing();
    Play("tap Screen/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss");
    const Ref<Text> points = Until("Screen/Board/BP").Get<Text>();
    const auto shown = [] {
        return Format(ToLanguage("UI_ESportsMatchBoard_BattlePoint_Format1"),
                      MOBAModel::GetBattlePointTotal());
    };
    EXPECT_EQ(points->GetText(), shown());
    const std::string before = points->GetText();
    const TeamMemberCfg& zip = *GameDataManager::TeamMemberCfgs().FindConfig(kZip);
    Play("give goods_exp " + zip.FindLv(1)->LevelNeedExp);
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Grid/M1\nuntil StackPop_ESports_MemberInfo\n"
         "tap Buttons/LevelUp\nwait 1");
    ASSERT_EQ(Member(kZip).Level, 2);
    EXPECT_NE(points->GetText(), before);
    EXPECT_EQ(points->GetText(), shown());
}

/// A member's page opens over the team as its next page: only its own frame, ribbon and close button show,
/// and the team's come back with it.
TEST_F(ESportsWingTest, AMembersPageOverTheTeamShowsOneRibbonAndOneCloseButton) {
    OpenWing();
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Grid/M1\nuntil StackPop_ESports_MemberInfo");
    Node& team = Until("Pop_ESports_AreaAndTeamMember");
    for (const char* part : {"Ribbon", "Close", "Body"})
        EXPECT_FALSE(team.Find(part)->IsActive()) << part;
    EXPECT_FALSE(team.Get<Image>()->IsEnabled()) << "the team's frame shows around the page";
    Play("tap StackPop_ESports_MemberInfo/Close\ngone StackPop_ESports_MemberInfo");
    for (const char* part : {"Ribbon", "Close", "Body", "Body/Tabs"})
        EXPECT_TRUE(team.Find(part)->IsActiveInTree()) << part;
    EXPECT_TRUE(team.Get<Image>()->IsEnabled());
}

/// A member's page tells what a level-up lacks once, under its button, and shows the rest after a level-up
/// only while it lasts: never "Ready" beside a shortfall.
TEST_F(ESportsWingTest, AMembersPageTellsAShortfallOnceAndItsRestOnlyWhileItLasts) {
    OpenWing();
    const TeamMemberCfg& zip = *GameDataManager::TeamMemberCfgs().FindConfig(kZip);
    const std::int64_t need = ToLong(zip.FindLv(1)->LevelNeedExp);
    Play("give goods_exp " + std::to_string(need - 10));
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Grid/M1\nuntil StackPop_ESports_MemberInfo\n"
         "wait 1");
    EXPECT_TRUE(Sight::FindShown("Card/Wait").empty()) << "a rest bar with no rest to wait";
    EXPECT_FALSE(Sight::ShowsText(ToLanguage("UI_MemberInfo_NoCDText")));
    EXPECT_FALSE(Sight::ShowsText(Format(ToLanguage("UI_MemberInfo_NeedCoins_Format1"), 10)))
        << "the card repeats the shortfall that the button tells";
    EXPECT_TRUE(Sight::ShowsText("10")) << "the shortfall is told nowhere";

    Play("give goods_exp 10\nwait 0.5\ntap Buttons/LevelUp\nwait 0.5");
    ASSERT_EQ(Member(kZip).Level, 2);
    ASSERT_GT(Member(kZip).LevelUpInfo.GetCDTimeRemain(), 0);
    const std::vector<Ref<Node>> bar = Sight::FindShown("Card/Wait");
    ASSERT_EQ(bar.size(), 1U) << "the rest is not shown";
    EXPECT_EQ(bar.front()->Find("Label")->Get<Text>()->GetShownText().rfind(
                  ToLanguage("UI_MemberInfo_CDText_Format1").substr(0, 4), 0),
              0U);
    Play("wait " + std::to_string(Member(kZip).LevelUpInfo.GetCDTimeRemain() + 2));
    EXPECT_TRUE(Sight::FindShown("Card/Wait").empty()) << "the bar outlasts the rest";
    EXPECT_FALSE(Sight::ShowsText(ToLanguage("UI_MemberInfo_NoCDText")));
}

/// An area still to be built says in the middle of its board what building it brings, where a built one
/// shows its level beside the next; without a state's cost to show, the page is no taller than it needs.
TEST_F(ESportsWingTest, AnAreasPageShowsWhatBuildingItBringsOrItsLevelBesideTheNext) {
    OpenWing();
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Tabs/Areas\ntap Areas/A2\n"
         "until StackPop_ESports_AreaBuild\nwait 1");
    Node& page = Until("StackPop_ESports_AreaBuild");
    const Node& board = *page.FindDescendant("Body/LevelUp");
    const Node& now = *board.FindDescendant("Effects/Now");
    EXPECT_EQ(now.Find("Caption")->Get<Text>()->GetTextId().name, "UI_ESportsAreaBuild_OnceBuilt");
    EXPECT_FALSE(board.FindDescendant("Effects/Next")->IsActive());
    EXPECT_NEAR(now.GetWorldRect().Center().x, board.GetWorldRect().Center().x, 1);
    // The space between two parts of the page, from the lower edge of one to the upper edge of the next,
    // in the screen's pixels.
    const auto gap = [&page](const Node& upper, const char* lower) {
        return Camera::WorldToScreen({0, upper.GetWorldRect().min.y}).y -
               Camera::WorldToScreen({0, page.FindDescendant(lower)->GetWorldRect().max.y}).y;
    };
    EXPECT_LT(gap(*page.FindDescendant("Body/Conditions"), "Body/Buttons"), 60)
        << "a gap where no cost is shown";
    // Without conditions to show, the buttons follow the board, and the frame the buttons.
    Play("tap StackPop_ESports_AreaBuild/Close\ngone StackPop_ESports_AreaBuild\ntap Areas/A1\n"
         "until StackPop_ESports_AreaBuild\nwait 1");
    EXPECT_FALSE(page.FindDescendant("Body/Conditions")->IsActive());
    EXPECT_LT(gap(board, "Body/Buttons"), 60) << "a gap where no condition is shown";
    EXPECT_LT(Camera::WorldToScreen({0, page.FindDescendant("Body/Buttons")->GetWorldRect().min.y}).y -
                  Camera::WorldToScreen({0, page.GetWorldRect().min.y}).y,
              90)
        << "a gap below the buttons";
    Play("tap StackPop_ESports_AreaBuild/Close\ngone StackPop_ESports_AreaBuild\ntap Areas/A5\n"
         "until StackPop_ESports_AreaBuild\nwait 1");
    EXPECT_EQ(now.Find("Caption")->Get<Text>()->GetTextId().name, "UI_ESportsAreaBuild_Now");
    EXPECT_TRUE(board.FindDescendant("Effects/Next")->IsActive());
    EXPECT_LT(now.GetWorldRect().max.x, board.GetWorldRect().Center().x);
}

/// A training page closes up round what it shows: the member's seat and the way to the area's page follow
/// what a session gives, with no gap at the foot of the frame.
TEST_F(ESportsWingTest, ATrainingPageIsAsTallAsWhatItShows) {
    OpenWing();
    Play(
        "tap Replay/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
        "gone StackPop_ESports_AreaBuild\ndismiss\ntap Replay/Handle/Visible/Offer\nuntil Pop_ESports_Train\n"
        "wait 1");
    Node& page = Until("Pop_ESports_Train");
    const auto below = [](const Node& upper, const Node& lower) {
        return Camera::WorldToScreen({0, upper.GetWorldRect().min.y}).y -
               Camera::WorldToScreen({0, lower.GetWorldRect().max.y}).y;
    };
    const Node& zone = *page.FindDescendant("Body/Zone");
    const Node& upgrade = *page.FindDescendant("Body/Upgrade");
    EXPECT_LT(below(*page.FindDescendant("Body/Award"), zone), 40);
    EXPECT_LT(below(zone, upgrade), 40) << "a gap above the way to the area's page";
    EXPECT_LT(Camera::WorldToScreen({0, upgrade.GetWorldRect().min.y}).y -
                  Camera::WorldToScreen({0, page.GetWorldRect().min.y}).y,
              70)
        << "a gap at the foot of the frame";
    // The Replay Corner's minute of training reads as a stated length, with no "0s" after it.
    const std::string award = page.FindDescendant("Body/Award/Value")->Get<CustomImageText>()->GetText();
    EXPECT_NE(award.find(Format(ToLanguage("{0}分钟"), 1)), std::string::npos) << award;
}

TEST_F(ESportsWingTest, ARankRiseLightsTheOldBadgeAndFlashesInTheNewOne) {
    OpenWing();
    const int rankLevel = OpenAMemberOneLevelBelowARankRise();
    Play("tap Buttons/LevelUp\nwait 0.5");
    ASSERT_EQ(Member(kZip).Level, rankLevel + 1);
    const TeamMemberRankEnum to = Member(kZip).Rank;
    ASSERT_NE(to, TeamMemberRankEnum::TheHeroicBronze);

    const auto sprite = [](const char* path) {
        const std::vector<Ref<Node>> shown = Sight::FindShown(path);
        return shown.empty() ? std::string("(hidden)")
                             : std::string(shown.front()->Get<Image>()->GetSpriteName().name);
    };
    const std::string from = GameResources::GetMemberRankMainResName(TeamMemberRankEnum::TheHeroicBronze);
    const std::string next = GameResources::GetMemberRankMainResName(to);
    EXPECT_EQ(sprite("RankUp/Stage/From"), from);
    EXPECT_EQ(sprite("RankUp/Stage/From/Light"), from + "_light");
    EXPECT_EQ(sprite("RankUp/Stage/From/White"), from + "_white");
    EXPECT_EQ(sprite("RankUp/Stage/To"), next);
    EXPECT_EQ(sprite("RankUp/Stage/To/Light"), next + "_light");
    EXPECT_EQ(sprite("RankUp/Stage/To/White"), next + "_white");
    EXPECT_TRUE(Sight::FindShown("Well/Badge").empty()) << "the card's badge waits for the rise";
    Play("wait 1.5");
    EXPECT_TRUE(Sight::FindShown("RankUp/Stage").empty());
    EXPECT_EQ(sprite("Well/Badge"), next + "_small");
}

// The rise lasts as long as its clip does, at whatever pace the clip plays.
TEST_F(ESportsWingTest, ARankRiseEndsWithItsClip) {
    OpenWing();
    OpenAMemberOneLevelBelowARankRise();
    Play("tap Buttons/LevelUp");
    Animator& rise = *Until("RankUp/Stage").Get<Animator>();
    const float seconds = rise.GetStateSeconds();
    ASSERT_GT(seconds, 0.5f);
    rise.SetSpeed(0.5f);
    Wait(seconds * 1.5f);
    EXPECT_FALSE(Sight::FindShown("RankUp/Stage").empty()) << "still rising at half speed";
    EXPECT_TRUE(Sight::FindShown("Well/Badge").empty());
    Wait(seconds);
    EXPECT_TRUE(Sight::FindShown("RankUp/Stage").empty());
    EXPECT_FALSE(Sight::FindShown("Well/Badge").empty());
}

// Closing the page mid-rise cuts the rise short; the next visit shows the new badge and no rise.
TEST_F(ESportsWingTest, ARankRiseCutShortByClosingThePageLeavesTheBadgeForTheNextVisit) {
    OpenWing();
    OpenAMemberOneLevelBelowARankRise();
    Play("tap Buttons/LevelUp\nuntil RankUp/Stage\nwait 0.2\ntap Close\ngone StackPop_ESports_MemberInfo");
    Play("wait 2\ntap Grid/M1\nuntil StackPop_ESports_MemberInfo\nwait 0.5");
    EXPECT_TRUE(Sight::FindShown("RankUp/Stage").empty());
    const std::vector<Ref<Node>> badge = Sight::FindShown("Well/Badge");
    ASSERT_EQ(badge.size(), 1U) << "the badge shows on the next visit";
    EXPECT_EQ(badge.front()->Get<Image>()->GetSpriteName().name,
              GameResources::GetMemberRankMainResName(Member(kZip).Rank) + "_small");
}

TEST_F(ESportsWingTest, AFreeSponsorAndAPaidOneGiveTheirGifts) {
    OpenWing();
    // The HUD's button shows a dot while a free sponsor waits, and none during the wait after one.
    Until("Btn_Sponsor/Free", 1.5);
    Play("tap Btn_Sponsor\nuntil Pop_NewSponsor\ntap Normal/Buy\nuntil Reveal\nwait 3\ntap Reveal\nwait 1");
    Gone("Btn_Sponsor/Free", 1.5);
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), 2);
    EXPECT_GT(NewSponsorController::GetRecoverNextTimeRemain(), 0);
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), -1);
    Play("tap Special/Buy\nwait 8\nuntil Reveal\nwait 3\ntap Reveal\nwait 1");
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), DailySponsor::GetSpecialSponsorNeedTimes());
    Away(60);
    LoadGame();
    EXPECT_EQ(GameDataManager::DailyUserData().DailySponsor_.FreeTimesRemain_, 2);
}

/// The gifts' reveal shades the whole popup, its ribbon too, and its hint stands on a plate of its own
/// rather than on the dimmed card below.
TEST_F(ESportsWingTest, TheSponsorsRevealShadesTheRibbonAndItsHintStandsOnItsOwnPlate) {
    OpenWing();
    Play("tap Btn_Sponsor\nuntil Pop_NewSponsor\ntap Normal/Buy\nuntil Reveal\nwait 3");
    Node& popup = Until("Pop_NewSponsor");
    const Rect shade = Until("Reveal/Cap").GetWorldRect();
    const Rect ribbon = popup.Find("Ribbon")->GetWorldRect();
    EXPECT_GE(shade.max.y, ribbon.max.y);
    EXPECT_LE(shade.min.y, ribbon.min.y + 1);
    const Rect plate = Until("Goods/TapPlate").GetWorldRect();
    const Rect hint = Until("TapPlate/Tap").GetWorldRect();
    EXPECT_TRUE(plate.Contains(hint.min) && plate.Contains(hint.max));
}

TEST_F(ESportsWingTest, GiftsOnShowAreTakenWhenThePlayerLeavesTheSponsors) {
    OpenWing();
    const std::int64_t coins = Count("goods_gold");
    Play("tap Btn_Sponsor\nuntil Pop_NewSponsor\ntap Normal/Buy\nuntil Reveal\nwait 3\ntap Close\n"
         "gone Pop_NewSponsor");
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), 2);
    EXPECT_GT(NewSponsorController::GetRecoverNextTimeRemain(), 0) << "the free claim was taken";
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), -1);

    // The exclusive gifts, after their advert.
    Play("dismiss\ntap Btn_Sponsor\nuntil Pop_NewSponsor\ntap Special/Buy\nwait 8\nuntil Reveal\nwait 3\n"
         "tap Close\ngone Pop_NewSponsor");
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), DailySponsor::GetSpecialSponsorNeedTimes());
    EXPECT_GE(Count("goods_gold"), coins);
}

TEST_F(ESportsWingTest, AQuitDuringTheExclusiveRevealKeepsTheGiftsThatItsAdvertPaidFor) {
    OpenWing();
    // A manager's first shard hires him, the rest wait in the bag.
    const auto owned = [](const std::string& goods) {
        const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(goods);
        const bool hired =
            manager && GameDataManager::SubbranchShopManagerUserData().HasShopManagerByID(manager->ID);
        return GoodsBagUtility::GetGoods(goods).GetGoodsCount() + (hired ? 1 : 0);
    };
    std::map<std::string, std::int64_t> expected;
    for (const SponsorCfg& row : GameDataManager::SponsorCfgs().DesList())
        expected[row.GoodsID] = owned(row.GoodsID);
    Play("tap Btn_Sponsor\nuntil Pop_NewSponsor\ntap Special/Buy\nwait 8\nuntil Reveal\nwait 1");
    const auto& gifts = Until("Reveal").Get<ESportsSponsorAnimation>()->GetGoodsItems().GetCells();
    ASSERT_FALSE(gifts.empty());
    for (const Ref<GoodsItems>& cell : gifts)
        expected.at(cell->GetGoods().value().goodsID) += cell->GetGoods()->Count();

    Away(60);
    LoadGame();
    for (const auto& [goods, count] : expected)
        EXPECT_EQ(owned(goods), count) << goods;
    EXPECT_EQ(NewSponsorController::GetSpSponsorNeedTimes(), DailySponsor::GetSpecialSponsorNeedTimes());
}

TEST_F(ESportsWingTest, TheBigScreenFollowsTheTournamentUnderWay) {
    OpenWing();
    const auto text = [this](std::string_view name) { return Until(name, 0).Get<Text>()->GetText(); };
    Until("Board/Idle");
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    const ESportsMatchCfg& cup = *GameDataManager::ESportsMatchCfgs().FindConfig("match_1001");
    const int count = cup.MatchesCount();
    ASSERT_GE(count, 3);
    matches.ExcutingMatcheID_ = cup.ID;
    for (int stage = 1; stage <= count; ++stage) {
        SCOPED_TRACE(stage);
        matches.SetOrderTimes(stage);
        MEventCentre::Broadcast(MEventType::OnESportsMatchEnroll, OnESportsMatchEnrollArgs{cup.ID});
        Wait(0.1);
        // The circle of the match under way stays in view: first, middle, or last.
        const int first = stage == 1 ? 1 : stage == count ? count - 2 : stage - 1;
        EXPECT_EQ(text("C1/Num"), std::to_string(first));
        EXPECT_EQ(text("C3/Num"), std::to_string(first + 2));
        EXPECT_EQ(text("Board/Title"), Format(ToLanguage("UI_ScreenArea_MatchProgress_Format3"),
                                              ToLanguage(cup.NameID), stage, count - stage + 1));
    }
    matches.ResetMatch();
    MEventCentre::Broadcast(MEventType::OnESportsMatchComplete1);
    Wait(0.1);
    Until("Board/Idle");
}

// The screen is not built when the wing opens, and a tournament may be under way all the same.
TEST_F(ESportsWingTest, TheScreensBuildBubbleLeavesItsWordsClear) {
    OpenWing();
    Node& bubble = Until("Screen/Build/Visible/Bubble");
    const Rect covered = bubble.GetWorld().Apply(bubble.Get<SpriteRenderer>()->GetBounds());
    struct Case {
        bool underWay;
        std::vector<const char*> words;
    };
    for (const Case& test : {Case{false, {"Board/Idle", "Board/BP"}},
                             Case{true, {"Board/Title", "Board/Circles", "Board/BP"}}}) {
        if (test.underWay) {
            GameDataManager::ESportsMatchUserData().ExcutingMatcheID_ = "match_1001";
            GameDataManager::ESportsMatchUserData().SetOrderTimes(1);
            MEventCentre::Broadcast(MEventType::OnESportsMatchEnroll, OnESportsMatchEnrollArgs{"match_1001"});
        }
        for (const char* words : test.words)
            EXPECT_FALSE(Until(words, 1).GetWorldRect().Overlaps(covered))
                << words << (test.underWay ? ", a tournament under way" : "");
    }
}

// An unbuilt area shows its price under the hammer while it can be built, and otherwise a padlock over
// what it still waits for; members who join open it where the player stands.
TEST_F(ESportsWingTest, AnUnbuiltAreaShowsItsPriceOrWhatItStillWaitsFor) {
    Play("enter");
    const int needed = GameDataManager::GameSetting().UnlockESportsNeedMembers;
    Play(
        "give goods_vip " + std::to_string(needed - Count("goods_vip")) +
        "\ngive goods_gold 900000\nwait 1\ntap Btn_ZoneLeft\nwait 2\ntap Btn_UnlockESports\nwait 2\ndismiss");
    struct Case {
        const char* node;
        ESportsAreaTypeEnum type;
    };
    const std::vector<Case> cases{
        {"Screen", SreenArea},  {"Replay", ReplayArea},     {"Trophy", TrophyArea}, {"Sponsor", SponsorArea},
        {"Tactic", TacticArea}, {"Reaction", ReactionArea}, {"Gym", PTArea}};
    const auto waiting = [](ESportsAreaTypeEnum type) -> std::optional<std::string> {
        const ESportsAreaDataGroup area(type);
        const std::vector<DefaultConditioin> conditions = area.Intensify_->LvUpConditions();
        if (const ICondition* condition = ConditionHelper::GetNotMeetCondition(conditions))
            return ConditionHelper::ConvertToString(*condition);
        return std::nullopt;
    };
    const auto check = [&](const Case& c) {
        const std::string build = std::string(c.node) + "/Build/Visible/";
        if (const std::optional<std::string> words = waiting(c.type)) {
            EXPECT_EQ(Until(build + "Locked/Card/Label", 1).Get<Text>()->GetText(), *words) << c.node;
            Gone(build + "Tag", 1);
            Gone(build + "Bubble", 1);
            return true;
        }
        const std::string price = ShownCount(ESportsAreaDataGroup(c.type).Intensify_->ConsumeCoin);
        EXPECT_NE(Until(build + "Tag/Price", 1).Get<Text>()->GetText().find(price), std::string::npos)
            << c.node;
        Until(build + "Bubble", 1);
        Gone(build + "Locked", 1);
        return false;
    };
    int locked = 0;
    for (const Case& c : cases)
        locked += check(c);
    // The rows make both kinds meet a newcomer.
    EXPECT_GT(locked, 0);
    EXPECT_LT(locked, static_cast<int>(cases.size()));
    // What an area waits for is said again in the language that the player turns to.
    LanguageManager::Instance().ChangeLanguage(MultiLanguageType::German);
    Step();
    for (const Case& c : cases)
        check(c);
    Play("give goods_vip 3000\nwait 1");
    for (const Case& c : cases)
        EXPECT_FALSE(check(c)) << c.node;
}

// The build page names an area's level once the area stands; one not built yet shows no empty plate.
TEST_F(ESportsWingTest, TheBuildPageShowsALevelOnlyOnceTheAreaStands) {
    OpenWing();
    Play("tap Tactic/Build/Visible\nuntil StackPop_ESports_AreaBuild");
    Gone("Topic/Level", 1);
    Play("tap Buttons/Buy\ngone StackPop_ESports_AreaBuild\ndismiss\ntap Btn_Team\nuntil "
         "Pop_ESports_AreaAndTeamMember\n"
         "tap Tabs/Areas\ntap Areas/A2\nuntil StackPop_ESports_AreaBuild");
    EXPECT_EQ(Until("Topic/Level/Label", 1).Get<Text>()->GetText(), Format(ToLanguage("UI_Level_Format"), 1));
}

// A fully built area's page says so and offers nothing to buy, beside what its training gives now (an
// area that trains nobody has nothing to say there); the next area's page has its button again.
TEST_F(ESportsWingTest, AFullyBuiltAreasPageOffersNothingToBuy) {
    OpenWing();
    struct Case {
        ESportsAreaTypeEnum type;
        const char* lastState;
        const char* row;
        bool trains;
    };
    const Case cases[] = {{ReplayArea, "area_Replay_2", "A1", true},
                          {SponsorArea, "area_Sponsor_2", "A7", false}};
    for (const Case& c : cases) {
        ESportsUserDataArgs& area = Area(c.type);
        area.ID = c.lastState;
        area.Level = GameDataManager::ESportsAreaCfgs().FindConfig(area.ID)->MaxIntensifys();
        ASSERT_FALSE(ESportsAreaDataGroup(c.type).HasNextState()) << c.row;
    }
    for (const Case& c : cases) {
        Play(std::string("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Tabs/Areas\ntap Areas/") +
             c.row + "\nuntil StackPop_ESports_AreaBuild");
        Until("LevelUp/Max", 1);
        Gone("Buttons/Buy", 1);
        Gone("Buttons/TopUp", 1);
        if (c.trains) {
            const ESportsAreaCfg_Intensifys& now = *ESportsAreaDataGroup(c.type).Intensify_;
            EXPECT_NE(Until("LevelUp/Effects/Now/Value", 1).Get<Text>()->GetText().find(now.TrainAwardExp),
                      std::string::npos)
                << c.row;
        } else {
            Gone("LevelUp/Effects/Now", 1);
        }
        Gone("LevelUp/Effects/Next", 1);
        Play("tap StackPop_ESports_AreaBuild/Close\ngone StackPop_ESports_AreaBuild");
        PopManager::Instance().CloseAll();
        Play("wait 0.5");
    }
    Play("tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember\ntap Tabs/Areas\ntap Areas/A2\nuntil "
         "StackPop_ESports_AreaBuild");
    Gone("LevelUp/Max", 1);
    Until("Buttons/Buy", 1);
}

/// The wing's name fits its neon sign in every language, right of the sign's paw.
TEST_F(ESportsWingTest, TheSignsNameFitsBesideItsPawInEveryLanguage) {
    Play("enter\ndismiss");
    Node& sign = Until("ESportsScene/Sign");
    // The paw is drawn from 0.70 to 0.46 left of the sign's middle.
    constexpr float kPawRight = -0.46f;
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        Step();
        Node& name = Until("Sign/Canvas/Name");
        const Ref<Text> text = name.Get<Text>();
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->Overflows()) << language.code << ": " << text->GetShownText();
        EXPECT_GT(name.GetWorldRect().min.x, sign.ToWorld(Vec2{kPawRight, 0}).x) << language.code;
    }
}

/// The match screen's line, the tournament and the matches to go, stays inside the screen's frame for every
/// tournament in every language.
TEST_F(ESportsWingTest, TheMatchScreensLineFitsItsFrameForEveryTournamentInEveryLanguage) {
    OpenWing();
    Play("tap Screen/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nwait 1\ndismiss");
    Node& title = Until("Screen/Board/Title");
    const Ref<Text> text = title.Get<Text>();
    ASSERT_TRUE(text);
    // The glass of `screen_plain` runs from 24 to 196 of its 220 units across.
    Node& tv = Until("Screen/Area_Screen_1/TV");
    const Rect frame = tv.GetWorld().Apply(tv.Get<SpriteRenderer>()->GetBounds());
    const Rect box = title.GetWorldRect();
    EXPECT_GE(box.min.x, frame.min.x + frame.Size().x * 24 / 220);
    EXPECT_LE(box.max.x, frame.min.x + frame.Size().x * 196 / 220);
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        for (const ESportsMatchCfg& match : GameDataManager::ESportsMatchCfgs().DesList()) {
            text->SetText(Format(ToLanguage("UI_ScreenArea_MatchProgress_Format3"), ToLanguage(match.NameID),
                                 1, match.MatchesCount()));
            Step();
            EXPECT_FALSE(text->Overflows()) << language.code << ": " << text->GetShownText();
        }
    }
}

/// Between two stages of a tournament the tournaments' button counts down to the next one, on the screen and
/// clear of the wing's other buttons.
TEST_F(ESportsWingTest, TheBreakBetweenStagesCountsDownClearOfTheWingsOtherButtons) {
    OpenWing();
    Play("tap Btn_Match\nuntil Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch\ntap Start\n"
         "until Window_MOBA\ntactic win\nquicktime win\nquicktime win\nuntil Claim 120\ntap Claim\n"
         "gone Window_MOBA 10\ndismiss");
    const Rect wait = Until("Btn_Match/Wait/Face").GetWorldRect();
    const Rect screen = Until("Window_Main").GetWorldRect();
    EXPECT_EQ(screen.Intersection(wait), wait);
    for (const char* button : {"Btn_Bag", "Btn_Team", "Btn_MOBALadder", "Btn_Sponsor", "Btn_Match/Label"})
        EXPECT_FALSE(Until(button).GetWorldRect().Overlaps(wait)) << button;
}

// Before a stage, our battle points and the suggested ones read at their own size side by side, in every
// language, up to the last cup's figures.
TEST_F(ESportsWingTest, TheStagesBattlePointsReadAtTheirOwnSizeInEveryLanguage) {
    OpenWing();
    Play("tap Btn_Match\nuntil Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch\nwait 1\n");
    Text& ours = *Until("Body/Versus/Ours/Label").Get<Text>();
    Text& theirs = *Until("Body/Versus/Theirs/Label").Get<Text>();
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        ours.SetText(Format(ToLanguage("UI_BattleScore_Format1"), 99999));
        theirs.SetText(Format(ToLanguage("UI_MobaSelect_SuggestCombat_Format1"), 99999));
        for (Text* label : {&ours, &theirs}) {
            label->SetMinFontSize(label->GetFontSize());
            Step();
            EXPECT_FALSE(label->Overflows()) << language.code << ": " << label->GetText();
        }
    }
    LanguageManager::Instance().ChangeLanguage(shown);
}

// Sending members to train is a daily mission of an open wing, drawn from the next day's pool on.
TEST_F(ESportsWingTest, TrainingsCountForTheDailyMissionOfTheWing) {
    constexpr const char* kTrainDaily = "daily_1011";
    OpenWing();
    DailyMissionUserDatas& daily = GameDataManager::DailyUserData().DailyMission_;
    for (int draw = 0; draw < 500 && !daily.FindMission(kTrainDaily); ++draw)
        daily.Dev_GenNewMissions();
    ASSERT_TRUE(daily.FindMission(kTrainDaily));
    Play("wait 1\ntap Tactic/Build/Visible\nuntil StackPop_ESports_AreaBuild\ntap Buttons/Buy\n"
         "gone StackPop_ESports_AreaBuild\ndismiss");
    SendToTrain("Tactic", "M5");
    EXPECT_EQ(daily.FindMission(kTrainDaily)->ProgressValue, 1);
}

TEST_F(ESportsWingTest, TutorialMissionsLeadIntoTheWing) {
    OpenWing();
    TutorialMissionCfg mission;
    mission.Value1 = kMochi;
    TutorialHelper::Jump(ActionConditionTypeEnum::PurchaseTeamMember, mission);
    Until("Pop_ESports_AreaAndTeamMember");
    Until("Grid/M2");
    Play("tap Close\ngone Pop_ESports_AreaAndTeamMember");
    mission.Value1 = EnumName(ReplayArea);
    TutorialHelper::Jump(ActionConditionTypeEnum::PurchaseESportsArea, mission);
    Until("Areas/A1");
}

// The first tournament won, the free sponsor is shown; the wing adds it for the day and keeps it.
TEST_F(ESportsWingTest, TheFirstTournamentWonLeadsToTheFreeSponsor) {
    Play("newcomer\nfollow");
    GuideDataModel& model = *GuideManager::Instance().GetModel();
    for (const GuideGroupType group : EnumValues<GuideGroupType>())
        if (group != GuideGroupType::Null && group != GuideGroupType::Sponsor)
            model.SetGuideComplete(EnumName(group));
    Play("give goods_vip 600\ngive goods_gold 50000\nwait 2\nfollow\ndismiss\ntap Btn_ZoneLeft\nwait "
         "2\ndismiss\n"
         "tap Btn_UnlockESports\nwait 2\ndismiss");
    const int free = NewSponsorController::GetCurrentFreeCount();
    MEventCentre::Broadcast(MEventType::OnESportsMatchComplete,
                            OnESportsMatchCompleteArgs{.MatchID = "match_1001", .IsCompleteAll = true});
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), free + 1);
    Play("follow 120\ndone Sponsor");
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), free);
}

// A restore from the cloud replaces the records while the game runs, so the wing listens to the new ones.
TEST_F(ESportsWingTest, AfterARestartTheWingWatchesTheRecordsItFinds) {
    LoadGame();
    SponsorCDInfo& wait = GameDataManager::DailyUserData().DailySponsor_.PublicCDInfo_;
    wait.CompleteTimestamp = *GameDataManager::GetServerTimeStamp() + 100;
    wait.CDRecoverCycle = 180;
    GameDataManager::DailyUserData().SaveData();
    GameDataSaveBufferHelper::Flush();
    TimerManager::Instance().Destroy(NewSponsorController::kCDTimerKey);
    GameManager::Instance().ReStartGame();
    Wait(1.5);
    LoadGame();
    ASSERT_GT(NewSponsorController::GetRecoverNextTimeRemain(), 0);
    EXPECT_TRUE(TimerManager::Instance().IsRunning(NewSponsorController::kCDTimerKey));
    const int free = NewSponsorController::GetCurrentFreeCount();
    MEventCentre::Broadcast(MEventType::OnESportsMatchComplete,
                            OnESportsMatchCompleteArgs{.MatchID = "match_1001", .IsCompleteAll = true});
    EXPECT_EQ(NewSponsorController::GetCurrentFreeCount(), free + 1);
}

// The team's two tabs say which page is open, whether the player or a mission's jump chose it, and a tap
// on the open tab leaves it open.
TEST_F(ESportsWingTest, TheTeamsTabsShowWhichPageIsOpen) {
    OpenWing();
    using Page = Pop_ESports_AreaAndTeamMember::Page;
    const auto expectOpen = [](Page page, const std::string& step) {
        const auto team = PopManager::Instance().GetActive<Pop_ESports_AreaAndTeamMember>(
            PopName::Pop_ESports_AreaAndTeamMember);
        ASSERT_TRUE(team && team->IsOpening()) << step;
        const Node& root = team->GetNode();
        const bool areas = root.FindDescendant("Pages/Areas")->IsActive();
        EXPECT_EQ(areas, page == Page::Areas) << step;
        EXPECT_EQ(root.FindDescendant("Pages/Members")->IsActive(), !areas) << step;
        EXPECT_EQ(team->GetPageButton(Page::Areas)->IsOn(), areas) << step;
        EXPECT_EQ(team->GetPageButton(Page::Members)->IsOn(), !areas) << step;
        EXPECT_EQ(root.FindDescendant("Tabs/Areas/Selected")->IsActive(), areas) << step;
        EXPECT_EQ(root.FindDescendant("Tabs/Members/Selected")->IsActive(), !areas) << step;
    };
    const std::pair<const char*, Page> steps[] = {
        {"tap Btn_Team\nuntil Pop_ESports_AreaAndTeamMember", Page::Members},
        {"tap Tabs/Areas", Page::Areas},
        {"tap Tabs/Areas", Page::Areas},
        {"tap Tabs/Members", Page::Members},
    };
    for (const auto& [step, page] : steps) {
        Play(step);
        expectOpen(page, step);
    }
    PopManager::Instance().CloseAll();
    Play("wait 0.5");
    Pop_ESports_AreaAndTeamMember::Open(Page::Areas);
    Play("until Pop_ESports_AreaAndTeamMember");
    expectOpen(Page::Areas, "a jump to the areas");
}

// A popup that comes up in the middle of the tutorial would take the taps that the hand shows: the hand
// goes while it is open and comes back when it closes.
TEST_F(ESportsWingTest, APopupOverTheTutorialsHandHidesItUntilItCloses) {
    Play("newcomer\nfollow");
    GuideDataModel& model = *GuideManager::Instance().GetModel();
    for (const GuideGroupType group : EnumValues<GuideGroupType>())
        if (group != GuideGroupType::Null && group != GuideGroupType::ESports)
            model.SetGuideComplete(EnumName(group));
    Play("give goods_vip 600\ngive goods_gold 50000\nwait 2\nfollow\ndismiss\ntap Btn_ZoneLeft\nwait "
         "2\ndismiss\n"
         "tap Btn_UnlockESports");
    GuideHandTips& hand = *GuideManager::Instance().GetHandTips();
    const auto faded = [&hand] { return hand.GetNode().Get<CanvasGroup>()->GetAlpha() == 0; };
    // The coach speaks first, then points at the replay area's build button.
    for (int line = 0; line < 20 && !hand.GetTapPoint(); ++line) {
        if (FindTapPoint("NextPage"))
            Tap("NextPage");
        Wait(0.5);
    }
    ASSERT_TRUE(hand.GetTapPoint());
    ASSERT_TRUE(GuideManager::Instance().IsGuiding());

    Play("open Pop_Mission\nuntil Pop_Mission");
    EXPECT_FALSE(hand.GetTapPoint());
    EXPECT_TRUE(faded());
    PopManager::Instance().CloseAll();
    Wait(0.5);
    EXPECT_TRUE(hand.GetTapPoint());
    EXPECT_FALSE(faded());
    Play("follow 400\ndone ESports");
}

TEST_F(ESportsWingTest, ANewcomerWhoOpensTheWingIsShownRoundIt) {
    Play("newcomer\nfollow");
    // The cafe's own tutorials are behind him; only the wing's are to come.
    GuideDataModel& model = *GuideManager::Instance().GetModel();
    for (const GuideGroupType group : EnumValues<GuideGroupType>())
        if (group != GuideGroupType::Null && group != GuideGroupType::ESports &&
            group != GuideGroupType::ESportsMatch && group != GuideGroupType::Sponsor)
            model.SetGuideComplete(EnumName(group));
    Play("give goods_vip 600\ngive goods_gold 50000\nwait 2\nfollow\ndismiss\ntap Btn_ZoneLeft\nwait "
         "2\ndismiss\n"
         "tap Btn_UnlockESports\nahead ESports\nfollow 400\ndone ESports");
    EXPECT_EQ(Member("esports_teamMember_1005").Level, 2);
    EXPECT_FALSE(Area(ReplayArea).ID.ends_with("_0"));
    // The guide that pointed at the member he levelled up called him by his name, in every language.
    const TeamMemberCfg& pointedAt = *GameDataManager::TeamMemberCfgs().FindConfig("esports_teamMember_1005");
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        EXPECT_NE(ToLanguage("Guide_1310_Say1").find(ToLanguage(pointedAt.NameID)), std::string::npos)
            << language.code << ": " << ToLanguage("Guide_1310_Say1");
    }
}

/// After a first match that is lost the guide does not cheer it: she says that the player now knows what
/// decided it.
TEST_F(ESportsWingTest, TheGuideAfterALostFirstMatchSaysWhatItTaught) {
    Play("newcomer\nfollow");
    GuideDataModel& model = *GuideManager::Instance().GetModel();
    for (const GuideGroupType group : EnumValues<GuideGroupType>())
        if (group != GuideGroupType::Null && group != GuideGroupType::ESportsMatch)
            model.SetGuideComplete(EnumName(group));
    Play("give goods_vip 3000\ngive goods_gold 900000\nwait 2\ndismiss\ntap Btn_ZoneLeft\nwait 2\ndismiss\n"
         "tap Btn_UnlockESports\nwait 2\ndismiss\ntap Btn_Match\nuntil Pop_ESportsSelectMatch\nwait 2\n"
         "tap NextPage\nwait 1\ntap Enter\nwait 1\ntap Start\ntactic lose\nquicktime lose\nquicktime lose\n"
         "until Leave 120\n"
         "wait 1\ntap Leave\nwait 4");
    Sees(ToLanguage("Guide_1407_Say1").substr(0, 12));
}

} // namespace
} // namespace quorin
