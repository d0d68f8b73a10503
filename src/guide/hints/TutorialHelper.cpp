/*
 * Takes a mission's action type to a handler that opens the right place and, for some types, has
 * the hand point at a control there. The handlers sit in a table held by the App: the constructor
 * fills in the hall's own, AddJump adds others and Jump looks them up. A handler that points opens
 * its place first and leaves the rest to PointSoonAt, which looks for the control only after a
 * short delay.
 */
#include "guide/hints/TutorialHelper.h"

#include "characters/street/OutsideController.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "core/log/LLog.h"
#include "core/timers/DelayCallAction.h"
#include "guide/tips/GuideHandTips.h"
#include "hall/hardware/PCComponentController.h"
#include "hall/scene/BaseSceneNode.h"
#include "screens/buttons/WingButtons.h"
#include "screens/cafe/GameView_Main.h"
#include "screens/hardware/PCComponentRect.h"
#include "screens/hardware/Pop_PCLevelUp.h"
#include "screens/menu/Pop_Menu.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/root/GuideState.h"

namespace quorin {

namespace {

// The tab is a template argument because a Handler is a plain function pointer and cannot carry a
// captured value. Each tab thus gets a function of its own.
template <int kTab>
void JumpToMenu(const TutorialMissionCfg&) {
    PopManager::Instance().Open<Pop_Menu>(
        PopName::Pop_Menu, ExcuteOnPopCreate<Pop_Menu>([](Pop_Menu& menu) { menu.OpenPage(kTab, 0); }));
}

void JumpToStreet(const TutorialMissionCfg&) {
    OutsideController::Instance().OpenOutView();
}

void JumpToVipRoom(const TutorialMissionCfg&) {
    // The room stands in the cafe only once its wing is there.
    if (const Ref<BaseSceneNode> room = GameView_Main::Find()->VIPRoomScene_)
        room->Focus();
}

// Moves to the room first and looks for the button only when the delay is over, since it may be
// neither there nor laid out yet.
void JumpToVipGame(const TutorialMissionCfg& mission) {
    constexpr Vec2 kAboveButton{0, 0.5f};
    JumpToVipRoom(mission);
    TutorialHelper::PointSoonAt(
        [] {
            const auto button = FuncButton_VipChallengeGame::Instance();
            // One that stands at the origin has not been laid out, and the hand would point at nothing.
            return button && button->GetNode().GetPosition() != Vec3{} ? Ref<Node>(button->GetNode())
                                                                       : Ref<Node>();
        },
        kAboveButton);
}

/// Opens the upgrade screen, which refuses while it is locked, and points at what `findTarget` picks on it.
template <class FindTarget>
void JumpToUpgradeScreen(FindTarget findTarget) {
    // All that needs the screen sits in this callback, so nothing is left waiting to point when
    // the screen refuses to open.
    PCComponentController::Instance().OpenMainPop(Callback<PopBase&>::Unowned([findTarget](PopBase& opened) {
        // The screen is kept as a Ref and tested when the delay ends, as the player may have
        // closed it by then. A pop of another type comes out empty as well.
        TutorialHelper::PointSoonAt([screen = Ref<PopBase>(opened).As<Pop_PCLevelUp>(), findTarget] {
            return screen ? findTarget(*screen) : Ref<Node>();
        });
    }));
}

void JumpToHardwareGame(const TutorialMissionCfg&) {
    JumpToUpgradeScreen([](const Pop_PCLevelUp& screen) {
        const Ref<UIButton> entry = screen._hardwareButtonEntry();
        return entry ? Ref<Node>(entry->GetNode()) : Ref<Node>();
    });
}

void JumpToComponent(const TutorialMissionCfg& mission) {
    // The mission names its component as text. A text that is no name of the enum becomes Nil and
    // is handled like a missing one.
    const PCComponentTypeEnum type =
        ParseEnum<PCComponentTypeEnum>(mission.Value1).value_or(PCComponentTypeEnum::Nil);
    if (type == PCComponentTypeEnum::Nil) {
        // The screen still opens; there is just nothing to point at.
        JumpToUpgradeScreen([](const Pop_PCLevelUp&) { return Ref<Node>(); });
        return;
    }
    // The type is captured by value because the lambda runs long after this function has returned.
    JumpToUpgradeScreen(
        [type](const Pop_PCLevelUp& screen) { return Ref<Node>(screen.GetRect(type).GetNode()); });
}

} // namespace

TutorialHelper::TutorialHelper()
    : m_Jumps{{ActionConditionTypeEnum::Publicity, JumpToStreet},
              {ActionConditionTypeEnum::PurchaseDec, JumpToMenu<Pop_Menu::kDecorationsTab>},
              {ActionConditionTypeEnum::PurchaseGame, JumpToMenu<Pop_Menu::kGamesTab>},
              {ActionConditionTypeEnum::PurchaseStaff, JumpToMenu<Pop_Menu::kStaffTab>},
              {ActionConditionTypeEnum::UnlockVIPRoom, JumpToVipRoom},
              {ActionConditionTypeEnum::PlayVIPGame, JumpToVipGame},
              {ActionConditionTypeEnum::PlayHardwareGame, JumpToHardwareGame},
              {ActionConditionTypeEnum::PurchaseHardware, JumpToComponent}} {}

void TutorialHelper::Jump(ActionConditionTypeEnum type, const TutorialMissionCfg& missionCfg) {
    // Reads the same App-held table that AddJump writes to, so a jump added at any time before
    // this call is found.
    const auto& jumps = App::Get<TutorialHelper>().m_Jumps;
    if (const auto jump = jumps.find(type); jump != jumps.end())
        jump->second(missionCfg);
    else
        // Only an action of an area that has not registered its jump ends here; the player stays in the hall.
        LLog::e("引导任务 跳转", Format("no jump for action type={0}", EnumName(type)));
}

void TutorialHelper::AddJump(ActionConditionTypeEnum type, Handler handler) {
    // Replaces an entry that is already there, so the last handler added for a type wins, even
    // over a built-in one.
    App::Get<TutorialHelper>().m_Jumps[type] = handler;
}

void TutorialHelper::PointSoonAt(std::function<Ref<Node>()> findTarget, Vec2 offset) {
    constexpr float kSettleSeconds = 0.1f;
    // Tested at the call, so during a tutorial no delayed hint is queued at all.
    if (IsTutorialRunning())
        return;
    DelayCallAction::Instance().DelayStart(kSettleSeconds,
                                           Callback<>::Unowned([findTarget = std::move(findTarget), offset] {
                                               // The search runs here and not at the call, so it
                                               // sees the screen as it stands after the delay.
                                               GuideHandTips::Hint(findTarget(), offset);
                                           }));
}

} // namespace quorin
