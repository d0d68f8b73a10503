#include "guide/hints/TutorialHelper.h"

#include "characters/street/OutsideController.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "core/log/LLog.h"
#include "core/timers/DelayCallAction.h"
#include "guide/tips/GuideHandTips.h"
#include "hall/scene/BaseSceneNode.h"
#include "screens/cafe/GameView_Main.h"
#include "screens/menu/Pop_Menu.h"
#include "ui/popups/PopManager.h"
#include "ui/root/GuideState.h"

namespace quorin {

namespace {

template <int kTab>
void JumpToMenu(const TutorialMissionCfg&) {
    PopManager::Instance().Open<Pop_Menu>(
        PopName::Pop_Menu, ExcuteOnPopCreate<Pop_Menu>([](Pop_Menu& menu) { menu.OpenPage(kTab, 0); }));
}

void JumpToStreet(const TutorialMissionCfg&) {
    OutsideController::Instance().OpenOutView();
}

void JumpToVipRoom(const TutorialMissionCfg&) {
    GameView_Main::Find()->VIPRoomScene_->Focus();
}

} // namespace

TutorialHelper::TutorialHelper()
    : m_Jumps{{ActionConditionTypeEnum::Publicity, JumpToStreet},
              {ActionConditionTypeEnum::PurchaseDec, JumpToMenu<Pop_Menu::kDecorationsTab>},
              {ActionConditionTypeEnum::PurchaseGame, JumpToMenu<Pop_Menu::kGamesTab>},
              {ActionConditionTypeEnum::PurchaseStaff, JumpToMenu<Pop_Menu::kStaffTab>},
              {ActionConditionTypeEnum::UnlockVIPRoom, JumpToVipRoom}} {}

void TutorialHelper::Jump(ActionConditionTypeEnum type, const TutorialMissionCfg& missionCfg) {
    const auto& jumps = App::Get<TutorialHelper>().m_Jumps;
    if (const auto jump = jumps.find(type); jump != jumps.end())
        jump->second(missionCfg);
    else
        LLog::e("引导任务 跳转", Format("No jump for type={0}", EnumName(type)));
}

void TutorialHelper::AddJump(ActionConditionTypeEnum type, Handler handler) {
    App::Get<TutorialHelper>().m_Jumps[type] = handler;
}

void TutorialHelper::PointSoonAt(std::function<Ref<Node>()> findTarget, Vec2 offset) {
    constexpr float kSettleSeconds = 0.1f;
    if (IsTutorialRunning())
        return;
    DelayCallAction::Instance().DelayStart(kSettleSeconds,
                                           Callback<>::Unowned([findTarget = std::move(findTarget), offset] {
                                               GuideHandTips::Hint(findTarget(), offset);
                                           }));
}

} // namespace quorin
