/*
 * Sets a countdown against the player's answer. Refusing and running out of time both lead to
 * CancelAllNight, while accepting spawns extra customers who stay until the transition has faded
 * in. Either way EndChoice comes first, then a transition that closes the popup. The morning is
 * set in Closed, so it follows a close by another route as well.
 */
#include "screens/offers/Pop_AllNight.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/clock/InGameTimeController.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/UIManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/views/TransitionTool.h"

namespace quorin {

REGISTER_COMPONENT(Pop_AllNight)

namespace {

constexpr const char* kChoiceTimer = "Pop_AllNight_CountDown";

int NightsLeftToday() {
    return GameDataManager::DailyUserData().DailyAllNight_.RemainTimes;
}

} // namespace

void Pop_AllNight::OnInited() {
    CancelButton_->onClick.Add(this, &Pop_AllNight::CancelAllNight);
    AllnightButton_->onClick.Add(this, &Pop_AllNight::OnClickAllNightButton);
}

void Pop_AllNight::Opened() {
    RemainTimes_->SetText(
        Format(ToLanguage("UI_Pop_AllNight_AllNightRemainTimes_Text_Format1"), NightsLeftToday()));
    UIManager::ShowMessageCenter("Msg_AllNight_Start");
    PopStyle_->Display(Pop_AllNight_Style_Enum::Main);

    PlayerChooseCountDown_ = GameDataManager::GameSetting().AllNightCountdown;
    // The first tick runs at once and may already decline: a countdown of 1 or less ends the
    // choice here. A timer added after that would decline a second time, hence the test below.
    Tick();
    if (PlayerChooseCountDown_ > 0)
        TimerManager::Instance().AddTimerRepeat(kChoiceTimer, 1, {this, &Pop_AllNight::Tick});
}

void Pop_AllNight::Closed() {
    TimerManager::Instance().Destroy(kChoiceTimer);
    InGameTimeController::Instance().SetTimeMorning();
}

void Pop_AllNight::Tick() {
    // Shows the number before lowering it. From 3, the texts are 3, 2 and 1, and the tick that
    // shows 1 also declines.
    CountdownToPass_->SetText(Format(ToLanguage("UI_Pop_CountdownText_Format1"), PlayerChooseCountDown_));
    if (--PlayerChooseCountDown_ <= 0)
        CancelAllNight();
}

void Pop_AllNight::EndChoice() {
    // Must go before a transition starts, or the countdown could still decline while the accepted
    // night is playing.
    TimerManager::Instance().Destroy(kChoiceTimer);
    PopStyle_->Display(Pop_AllNight_Style_Enum::Null);
}

void Pop_AllNight::CancelAllNight() {
    EndChoice();
    TransitionTool::Instance().Play(TransitionType::Normal, {this, &Pop_AllNight::Close});
}

void Pop_AllNight::OnClickAllNightButton() {
    // With no nights left the choice stays open and the countdown goes on.
    if (NightsLeftToday() <= 0)
        return UIManager::ShowMessageCenter("Msg_AllNight_RemainTimesNotEnough");

    EndChoice();
    // The callback keeps its own copy of this list, since it runs after this method has returned.
    // Customers that are gone by then are skipped.
    const auto extras = GameFactoryManager::CustomerFactory().SpawnRandCusForAllNightEffect();
    const Callback<> endNight{this, [this, extras] {
                                  for (const Ref<CustomerNode>& extra : extras)
                                      if (extra)
                                          extra->GetNode().Destroy();
                                  Close();
                              }};
    TransitionTool::Instance().PlayUntilLoaded(TransitionType::AllNight, [endNight](TransitionState state) {
        if (state == TransitionState::FadeInComplete)
            endNight();
        return 1.0f;
    });
}

} // namespace quorin
