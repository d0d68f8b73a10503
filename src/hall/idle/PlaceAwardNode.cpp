/*
 * Keeps the idle income bubble current and leads from a click on it to the claim. The amount is
 * refreshed when the node is enabled, on a timer, on the app's event, and before and after a
 * claim. A click opens the popup, which is handed the amount and a callback; the callback pays the
 * figure that the popup shows at that moment. The VIP room differs only in its record and its
 * popup.
 */
#include "hall/idle/PlaceAwardNode.h"

#include "core/events/EventCenter.h"
#include "core/input/SpriteButton.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/idle/Pop_GetPlaceAwawd.h"
#include "save/time/IPlaceAward.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(PlaceAwardNode)
REGISTER_COMPONENT(VIPRoomPlaceAwardNode)

void PlaceAwardNode::OnCreate() {
    ClickRange_->onClick.Add(this, &PlaceAwardNode::OnClick);
    // Sent when the game comes back from the background.
    EventCenter::AddEvent(this, "APPPause", &PlaceAwardNode::CheckAward);
}

void PlaceAwardNode::OnEnable() {
    constexpr float kRefreshSeconds = 15;
    CheckAward();
    TimerManager::Instance().AddTimerRepeat(TimerKey(), kRefreshSeconds, {this, &PlaceAwardNode::CheckAward});
}

void PlaceAwardNode::OnDisable() {
    TimerManager::Instance().Destroy(TimerKey());
}

void PlaceAwardNode::OnDestroy() {
    // The event is held from creation to destruction, unlike the timer, so a disabled node still
    // refreshes on it.
    EventCenter::RemoveEvent(this);
    GameBase::OnDestroy();
}

std::string PlaceAwardNode::TimerKey() const {
    // The instance id keeps the hall's and the VIP room's timers apart; with a shared key,
    // disabling one node would stop the other's refresh.
    return Format("{0}CheckPlaceAward", GetInstanceId());
}

void PlaceAwardNode::CheckAward() {
    // No count is treated like 0 and hides the bubble.
    const std::int64_t count = GetPlaceAwardOperation::RecordOf(GetAwardType()).CheckAwardCount().value_or(0);
    TogglePlaceAwardBubble(count > 0);
    const std::string amount = std::to_string(count);
    // Without the comparison the bubble would bounce at each refresh, even when the amount stands
    // still.
    if (count > 0 && PlaceAwardAmountText_->GetText() != amount) {
        PlaceAwardAmountText_->SetText(amount);
        PlaceAwardAnimator_->PlayFromStart("Bounce");
    }
}

void PlaceAwardNode::TogglePlaceAwardBubble(bool visible) const {
    VisibleBubble_->SetActive(visible);
}

void PlaceAwardNode::MoveBubbleTo(Vec2 position) const {
    VisibleBubble_->SetPosition(position);
}

void PlaceAwardNode::OnClick() {
    PopManager::Instance().Open<Pop_GetPlaceAwawdBase>(
        GetPopName(), ExcuteOnPopCreate<Pop_GetPlaceAwawdBase>(this, &PlaceAwardNode::FillPopup));
}

void PlaceAwardNode::FillPopup(Pop_GetPlaceAwawdBase& popup) {
    // So that the popup shows what a claim will pay, and not the amount of some seconds ago.
    CheckAward();
    popup.Set(GetPlaceAwardOperation::RecordOf(GetAwardType()).awardCount,
              {this, &PlaceAwardNode::OnMakesureAwardCallback});
    m_Popup = popup;
}

void PlaceAwardNode::OnMakesureAwardCallback(bool isAds) {
    GetPlaceAwardOperation claim(GetAwardType());
    claim.SetMul(isAds ? 2 : 1);
    // The popup goes on counting after it was filled, so its figure is read now and not remembered
    // from FillPopup(). Without a popup the whole accrued amount is paid.
    if (m_Popup)
        claim.SetShownAmount(m_Popup->GetShownAmount());
    claim.ClaimAwards();
    // Hides the bubble, or shows what was left over, without waiting for the timer.
    CheckAward();
}

} // namespace quorin
