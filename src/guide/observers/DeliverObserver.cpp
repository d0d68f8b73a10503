/*
 * Keeps one watcher for each delivery under way and refreshes them all from a single repeating
 * timer. `Init` picks up the deliveries found in the save, and `OnAddDecoratSuc` adds new ones.
 * Each refresh signals every watcher, then stores the closest delivery and signals the end.
 * Arrived deliveries are dropped in `GetNotComplete`, and the timer stops itself once the list is
 * empty.
 */
#include "guide/observers/DeliverObserver.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/messages/UINotification.h"

namespace quorin {

void DeliverObserver::Init() {
    for (const auto* decoration : GameDataManager::HallDecorationUserData().GetList_Purchased()) {
        if (decoration->DeliverCD.GetCDTimeRemain() > 0)
            Watch(decoration->ID);
    }
    MEventCentre::AddListener(MEventType::OnAddDecoratSuc, this, &DeliverObserver::OnAddDecoratSuc);
    MEventCentre::AddListener(MEventType::OnDeliverComplete, this, &DeliverObserver::OnDeliverComplete);
}

void DeliverObserver::Clear() {
    ObserveInfos_.clear();
    ObserverClosestInfo_.reset();
    // Listeners of both signals are dropped too, and must subscribe again to hear anything
    // further.
    onUpdateDeliverInfo.Clear();
    onUpdateClosestDeliverInfo.Clear();
    MEventCentre::RemoveListener(this);
}

std::vector<DeliverObserveInfo> DeliverObserver::GetNotComplete() {
    // Completed watchers go before the copying, so the result holds only running ones. The caller
    // gets copies, not the shared watchers.
    std::erase_if(ObserveInfos_, [](const auto& info) { return info->IsComplete(); });
    std::vector<DeliverObserveInfo> running;
    running.reserve(ObserveInfos_.size());
    for (const auto& info : ObserveInfos_)
        running.push_back(*info);
    return running;
}

std::optional<int> DeliverObserver::TryGetDeliverTimeRemain(std::string_view id) {
    const auto* decoration = GameDataManager::HallDecorationUserData().FindDec(id);
    return decoration ? std::optional(decoration->DeliverCD.GetCDTimeRemain()) : std::nullopt;
}

void DeliverObserver::Watch(const std::string& id) {
    constexpr float kEveryFrame = 0;
    // Keeps at most one watcher for an id: adding it again replaces the old one.
    std::erase_if(ObserveInfos_, [&id](const auto& info) { return info->ID == id; });
    ObserveInfos_.push_back(std::make_shared<DeliverObserveInfo>(id));
    // Needed at every call, since `TraceDeliever` stops the timer whenever it finds the list
    // empty.
    TimerManager::Instance().AddTimerRepeat(m_Timer, kEveryFrame, {this, &DeliverObserver::TraceDeliever});
}

void DeliverObserver::TraceDeliever() {
    if (ObserveInfos_.empty()) {
        TimerManager::Instance().BreakTimer(m_Timer);
        return;
    }
    // A listener may call `GetNotComplete`, which erases from `ObserveInfos_`; a loop over the
    // member itself would then use invalid iterators.
    const auto watchers = ObserveInfos_;
    std::shared_ptr<DeliverObserveInfo> closest;
    for (const auto& info : watchers) {
        info->UpdateRemain();
        onUpdateDeliverInfo(info->ID);
        // Arrived deliveries do not compete, and a tie keeps the earlier watcher. Remaining times
        // of 0, 30 and 12 pick the 12.
        if (info->TimeRemain() > 0 && (!closest || info->TimeRemain() < closest->TimeRemain()))
            closest = info;
    }
    // Stored before the last signal, so its listeners read the new closest delivery, while those
    // of `onUpdateDeliverInfo` still see the one from the previous refresh.
    ObserverClosestInfo_ = std::move(closest);
    onUpdateClosestDeliverInfo();
}

void DeliverObserver::OnAddDecoratSuc(const OnAddDecoratSucArgs& args) {
    Watch(args.ID);
}

void DeliverObserver::OnDeliverComplete(const OnDeliverCompleteArgs& args) const {
    const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(args.ID);
    const Ref<UIManager> ui = UIManager::Find();
    // Decorations without a delivery time get no banner, and neither does an arrival while there
    // is no UI.
    if (!row || row->DeliverSecond <= 0 || !ui)
        return;
    ui->GetNotification()->Add(
        {"DELR" + row->ID, Format(ToLanguage("UINotify_DeliverComp_Topic_Format1"), ToLanguage(row->NameID)),
         ToLanguage("UINotify_DeliverComp_Content"), DefaultGoods(row->ID, 1)});
}

} // namespace quorin
