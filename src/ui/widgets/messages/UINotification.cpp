#include "ui/widgets/messages/UINotification.h"

#include "core/nodes/NodeEdits.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/KeyValueTools.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(UINotification)

namespace {

/// Stored under the id of a banner that has been shown.
constexpr const char* kBannerShown = "1";

/// News would hide the title of a popup, so it waits until the popups have closed. A hint answers what the
/// player has just done there, and comes at once.
bool MayShowNow(const UINotificationPlayInfo& info) {
    const bool isHint = info.topic.empty() && info.content.empty() && !info.award;
    return isHint || (!PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll());
}

} // namespace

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
    if (ShownNotification_)
        return;
    const auto next = std::ranges::find_if(InfoQueue_, MayShowNow);
    if (next == InfoQueue_.end())
        return;
    ShownNotification_ = std::move(*next);
    InfoQueue_.erase(next);
    Show(*ShownNotification_);
}

void UINotification::Show(const UINotificationPlayInfo& info) {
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
