#include "ui/widgets/messages/UINotification.h"

#include "core/nodes/NodeEdits.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/KeyValueTools.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(UINotification)

namespace {

/// Stored under the id of a banner that has been shown.
constexpr const char* kBannerShown = "1";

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
    if (ShownNotification_ || InfoQueue_.empty())
        return;
    ShownNotification_ = std::move(InfoQueue_.front());
    InfoQueue_.pop_front();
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
