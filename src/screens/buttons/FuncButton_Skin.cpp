/*
 * Runs a one-second timer that shows how long the skin is still owned, and falls back to a caption
 * when no time is left. The timer stops itself at zero, and the "BuySkin" event starts it again.
 * Clicks pass the same member lock as the bag button before the skin popup opens.
 */
#include "screens/buttons/FuncButton_Skin.h"

#include "config/hall/HallSkinCfg.h"
#include "core/events/EventCenter.h"
#include "core/text/Durations.h"
#include "core/time/TrustedTime.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallSkinUserData.h"
#include "screens/buttons/FuncButtonUnlockByVIP.h"
#include "screens/skin/Pop_Skin.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_Skin)

namespace {

constexpr const char* kSkinTimer = "FuncButton_Skin";

} // namespace

void FuncButton_Skin::OnStart() {
    FuncButton::OnStart();
    GetNode().Get<FuncButtonUnlockByVIP>()->Init(Pop_Skin::kMembersForSkin, "Msg_UnlockBag_NeedVIP_Format1");
    // Without this event a purchase made after the timer has stopped would not bring the countdown
    // back.
    EventCenter::AddEvent(this, "BuySkin", &FuncButton_Skin::StartCountdown);
    StartCountdown();
}

void FuncButton_Skin::OnClickButton() {
    if (GetNode().Get<FuncButtonUnlockByVIP>()->IsUnlock(true))
        Pop_Skin::Open();
}

void FuncButton_Skin::OnDestroy() {
    EventCenter::RemoveEvent(this);
    FuncButton::OnDestroy();
}

// The timer is added before the refresh, so that with no time left the refresh ends it at once.
// The direct call also saves waiting a second for the first display.
void FuncButton_Skin::StartCountdown() {
    TimerManager::Instance().AddTimerRepeat(kSkinTimer, 1, {this, &FuncButton_Skin::Refresh});
    Refresh();
}

void FuncButton_Skin::Refresh() {
    const HallSkinCfgItem* skin = FindSkin();
    const std::int64_t seconds = GameDataManager::HallSkinUserData().GetCDTimeRemain();
    // Remaining time picks which of the two labels is visible, so exactly one of them is active
    // after each refresh.
    const bool isWorn = seconds > 0;
    if (isWorn)
        TimeRemain_->SetText(ToClock(static_cast<std::int64_t>(seconds), false));
    else
        TimerManager::Instance().BreakTimer(kSkinTimer);
    if (skin)
        m_ButtonText->SetTextId(TextId(skin->ButtonLanguage));

    TimeRemain_->GetNode().SetActive(isWorn);
    m_ButtonText->GetNode().SetActive(!isWorn);
    // The whole button depends on the sale, not on the time left: without a config row, or with
    // the skin not open, it is hidden.
    GetNode().SetActive(skin && skin->IsSkinOpen());
}

const HallSkinCfgItem* FuncButton_Skin::FindSkin() const {
    return GameDataManager::HallSkinCfg().FindConfig(skinID);
}

} // namespace quorin
