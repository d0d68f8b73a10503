#include "config/missions/TutorialMissionCfgs.h"
#include "guide/hints/TutorialHelper.h"
#include "hall/scene/BaseSceneNode.h"
#include "support/GameTest.h"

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
                    Jump{ActionConditionTypeEnum::PurchaseHardware, "CenterMessage"}),
    [](const auto& info) { return std::string(EnumName(info.param.type)); });

using TutorialJumpToAreaTest = GameTest;

TEST_F(TutorialJumpToAreaTest, AnUnknownActionIsReportedAndAnAreaNotYetBuiltIsPassedOver) {
    Play("enter");
    TutorialMissionCfg mission;
    for (const auto type : {ActionConditionTypeEnum::UnlockVIPRoom, ActionConditionTypeEnum::PlayVIPGame})
        TutorialHelper::Jump(type, mission);
    Wait(1);
    EXPECT_TRUE(BaseSceneNode::CurrentFocusNode());

    Allow("TODO type=EarnGold");
    TutorialHelper::Jump(ActionConditionTypeEnum::EarnGold, mission);
    EXPECT_EQ(m_Log->Count("TODO type=EarnGold"), 1);
}

} // namespace
} // namespace quorin
