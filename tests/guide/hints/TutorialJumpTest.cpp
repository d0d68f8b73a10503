/*
 * Drives TutorialHelper::Jump with action types and missions, then looks at the screen or the log
 * for the result. A parameter table pairs single actions with what they bring up, and a sweep over
 * the configured missions tries each distinct action type once. The last two tests cover a jump
 * that depends on the mission's own values and jumps that lead nowhere.
 */
#include "config/missions/TutorialMissionCfgs.h"
#include "core/base/GameRootManager.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "hall/scene/BaseSceneNode.h"
#include "save/GameDataManager.h"
#include "screens/hardware/PCComponentRect.h"
#include "screens/hardware/Pop_PCLevelUp.h"
#include "support/GameTest.h"
#include "ui/popups/PopManager.h"

#include <set>
#include <string>

namespace quorin {
namespace {

struct Jump {
    ActionConditionTypeEnum type;
    /// Shown afterwards.
    std::string shown;
};

class TutorialJumpTest : public GameTest, public testing::WithParamInterface<Jump> {};

TEST_P(TutorialJumpTest, TakesThePlayerWhereTheMissionIsDone) {
    Play("enter");
    // The mission stays at its defaults, so the action type alone must decide where these jumps
    // lead.
    TutorialMissionCfg mission;
    TutorialHelper::Jump(GetParam().type, mission);
    Until(GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, TutorialJumpTest,
    testing::Values(Jump{ActionConditionTypeEnum::Publicity, "GameView_Outside"},
                    Jump{ActionConditionTypeEnum::PurchaseDec, "Pop_Menu/Body/DecorPage"},
                    Jump{ActionConditionTypeEnum::PurchaseGame, "Pop_Menu/Body/GamesPage"},
                    Jump{ActionConditionTypeEnum::PurchaseStaff, "Pop_Menu/Body/StaffPage"},
                    // Refused while the cafe has too few members.
                    Jump{ActionConditionTypeEnum::PurchaseHardware, "CenterMessage"},
                    Jump{ActionConditionTypeEnum::PlayHardwareGame, "CenterMessage"}),
    [](const auto& info) { return std::string(EnumName(info.param.type)); });

using TutorialJumpChainTest = GameTest;

// "No jump" is reported for an action of an area that has not registered its jump: no mission of the hall may
// end there.
TEST_F(TutorialJumpChainTest, EveryMissionOfTheHallHasAJumpThatOpensWhereItIsDone) {
    // The hardware jump is refused while members are few, so the sweep needs them first.
    Play("enter\n give goods_vip 300");
    std::set<std::string> tried;
    for (const TutorialMissionCfg& mission : GameDataManager::TutorialMissionCfgs().DesList()) {
        // Missions can share an action type; insert reports a repeat as false, so just the first
        // mission of each type is tried.
        if (!tried.insert(mission.ActionType).second)
            continue;
        const auto type = ParseEnum<ActionConditionTypeEnum>(mission.ActionType);
        ASSERT_TRUE(type) << mission.ID;
        TutorialHelper::Jump(*type, mission);
        // A jump may switch the view instead of opening a popup, as Publicity does, so either
        // counts as arrival.
        EXPECT_TRUE(WaitFor([] {
            return PopManager::Instance().HasOpenedPop() ||
                   App::Get<GameViewNodes>().FindActive(GameViewName::GameView_Outside);
        })) << mission.ID;
        EXPECT_EQ(m_Log->Count("no jump for action type"), 0) << mission.ID;
        // A popup left open would satisfy HasOpenedPop for the next mission even if its jump did
        // nothing.
        PopManager::Instance().CloseAll();
        Wait(0.5);
    }
    // An empty mission list would skip the loop and pass without this floor.
    EXPECT_GE(tried.size(), 5u);
}

using TutorialJumpToUpgradesTest = GameTest;

TEST_F(TutorialJumpToUpgradesTest, PointsAtTheComponentThatTheMissionNames) {
    Play("enter\n give goods_vip 300");
    for (const auto type : {PCComponentTypeEnum::Memory, PCComponentTypeEnum::Disk}) {
        TutorialMissionCfg mission;
        // Value1 carries the component's enum name, which picks the part to point at.
        mission.Value1 = EnumName(type);
        TutorialHelper::Jump(ActionConditionTypeEnum::PurchaseHardware, mission);
        const auto screen = Until("Pop_PCLevelUp").Get<Pop_PCLevelUp>();
        Wait(0.5);
        const std::optional<Vec2> hand = GuideManager::Instance().GetHandTips()->GetTapPoint();
        ASSERT_TRUE(hand);
        // Memory comes first, then Disk, so a hand that stayed on the first component fails the
        // second round.
        EXPECT_EQ(*hand, Vec2(screen->GetRect(type).GetNode().GetPosition())) << EnumName(type);
        PopManager::Instance().Close(PopName::Pop_PCLevelUp);
        // The next round's Until must find a newly opened screen, not this one on its way out.
        Gone("Pop_PCLevelUp");
    }
}

using TutorialJumpToAreaTest = GameTest;

TEST_F(TutorialJumpToAreaTest, AnUnknownActionIsReportedAndAnAreaNotYetBuiltIsPassedOver) {
    Play("enter");
    TutorialMissionCfg mission;
    for (const auto type : {ActionConditionTypeEnum::UnlockVIPRoom, ActionConditionTypeEnum::PlayVIPGame})
        TutorialHelper::Jump(type, mission);
    Wait(1);
    // After both area jumps some scene node must still hold the focus.
    EXPECT_TRUE(BaseSceneNode::CurrentFocusNode());

    Allow("no jump for action type=EarnGold");
    TutorialHelper::Jump(ActionConditionTypeEnum::EarnGold, mission);
    EXPECT_EQ(m_Log->Count("no jump for action type=EarnGold"), 1);
}

} // namespace
} // namespace quorin
