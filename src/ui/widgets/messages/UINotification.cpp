#include "ui/widgets/messages/UINotification.h"

#include "core/nodes/NodeEdits.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/KeyValueTools.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(UINotification)

namespace {

/// Stored under the id of a banner that has been shown.
constexpr const char* kBannerShown = "1";

bool IsHint(const UINotificationPlayInfo& info) {
    return info.topic.empty() && info.content.empty() && !info.award;
}

/// Also while the queue of popups is held for something that fills the screen, such as a game.
bool AnyPopupOpen() {
    return IsAnyPopupOpen() || PopQueueHold::Instance().IsHeld();
}

/// Where a hint stands while a popup is open: at the foot of the screen, clear of every popup's title and
/// close button at its head.
constexpr Vec2 kFootAnchor{0.5f, 0};
constexpr float kFootLift = 150;

} // namespace

/// News would hide the title of a popup, so it waits until the popups have closed. A hint answers what the
/// player has just done there, and comes at once.
bool UINotification::MayShowNow(const UINotificationPlayInfo& info) const {
    return IsHint(info) || (!AnyPopupOpen() && !NewsWaits_);
}

void UINotification::Add(UINotificationPlayInfo newInfo) {
    if (newInfo.id.empty() || KeyValueTools::GetString(newInfo.id) != kBannerShown)
        InfoQueue_.push_back(std::move(newInfo));
}

void UINotification::ClearnAll(bool hideCurrent) {
    InfoQueue_.clear();
    if (hideCurrent && ShownNotification_)
        Finish();
}

bool UINotification::HasNeedInfo(const std::function<bool(const UINotificationPlayInfo&)>& condition,
                                 bool includeDisplaying) const {
    return (includeDisplaying && ShownNotification_ && condition(*ShownNotification_)) ||
           std::ranges::any_of(InfoQueue_, condition);
}

void UINotification::OnUpdate() {
    if (ShownNotification_ && !MayShowNow(*ShownNotification_))
        StepAside();
    if (ShownNotification_) {
        // A popup that opens under a hint moves it out of the way of its title.
        if (AnyPopupOpen())
            PlaceFor(*ShownNotification_);
        return;
    }
    std::erase_if(InfoQueue_,
                  [](const UINotificationPlayInfo& info) { return info.isStale && info.isStale(); });
    // Asked once for the whole line of banners, which may be long while the wings' screens hold it back.
    const bool mayShowNews = !AnyPopupOpen() && !NewsWaits_;
    const auto next = std::ranges::find_if(InfoQueue_, [mayShowNews](const UINotificationPlayInfo& info) {
        return IsHint(info) || mayShowNews;
    });
    if (next == InfoQueue_.end())
        return;
    ShownNotification_ = std::move(*next);
    InfoQueue_.erase(next);
    Show(*ShownNotification_);
}

void UINotification::StepAside() {
    // Gone in this very frame, before the popup is drawn; the news is told again, whole, once the popups
    // have closed.
    TimerManager::Instance().Destroy(TIMER_KEY);
    MainAnimator_->Play("Finish", Animator::kAnyLayer, 1);
    Banner_->SetActive(false);
    InfoQueue_.push_front(std::move(*ShownNotification_));
    ShownNotification_.reset();
}

void UINotification::PlaceFor(const UINotificationPlayInfo& info) {
    Node& node = GetNode();
    if (!HeadPlace_)
        HeadPlace_ = {node.GetAnchors(), node.GetAnchoredPosition()};
    const bool atFoot = IsHint(info) && AnyPopupOpen();
    if (atFoot == AtFoot_)
        return;
    AtFoot_ = atFoot;
    node.SetAnchors(atFoot ? Rect{kFootAnchor, kFootAnchor} : HeadPlace_->first);
    node.SetAnchoredPosition(atFoot ? Vec2(0, kFootLift) : HeadPlace_->second);
}

void UINotification::Show(const UINotificationPlayInfo& info) {
    PlaceFor(info);
    TimerManager::Instance().AddTimer(TIMER_KEY, EnterTime_ + Duration_, {this, &UINotification::Finish});
    TopicText_->SetText(info.topic);
    TopicContent_->SetText(info.content);
    CenterText_->SetText(info.centerText);
    SetActiveTry<GoodsItems>(Item_, info.award.has_value());
    if (Item_ && info.award)
        Item_->SetGoods(*info.award);
    MainAnimator_->PlayFromStart("Enter");
    if (!info.id.empty())
        KeyValueTools::SetString(info.id, kBannerShown);
}

void UINotification::Finish() {
    MainAnimator_->PlayFromStart("Finish");
    // Under the same key, so that a banner which leaves early loses the timer of its stay.
    TimerManager::Instance().AddTimer(TIMER_KEY, ExitTime_, {this, &UINotification::OnFinish});
}

void UINotification::OnFinish() {
    if (const auto finished = std::exchange(ShownNotification_, std::nullopt))
        finished->onComplete();
}

} // namespace quorin
