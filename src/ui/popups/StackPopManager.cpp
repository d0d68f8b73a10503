#include "ui/popups/StackPopManager.h"

#include "engine/controls/Button.h"
#include "engine/draw/CanvasGroup.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

void StackPopManager::Init() {
    Button& mask = *UIManager::Instance().stackPopMask;
    mask.onClick.Add(this, &StackPopManager::OnMaskClicked);
    StackPopMask_ = mask.GetNode();
    StackPopMask_->SetActive(false);
    QueueMask_ = UIManager::Instance().popMask;
}

Ref<StackPopBase> StackPopManager::LoadAndInitIfNeed(StackPopEnum name, const std::string& bundle) {
    if (Ref<StackPopBase> cached = m_StackPopDic.Find(name))
        return cached;
    Ref<StackPopBase> pop = m_StackPopDic.Create(name, bundle, UIManager::Instance().GetStackPopParent());
    if (pop)
        pop->Init(name);
    return pop;
}

Ref<StackPopBase> StackPopManager::HandingStackPop() const {
    return HandingStackPops_.empty() ? Ref<StackPopBase>() : HandingStackPops_.back();
}

void StackPopManager::CloseAll() {
    m_StackPopDic.CloseAndDestroyAll();
    HandingStackPops_.clear();
    OrderMask();
}

void StackPopManager::OnPopOpened(StackPopBase& pop) {
    std::erase(HandingStackPops_, &pop);
    HandingStackPops_.emplace_back(pop);
    OrderMask();
}

void StackPopManager::OnPopClosed(const StackPopBase& pop) {
    std::erase(HandingStackPops_, &pop);
    OrderMask();
}

void StackPopManager::OnUpdate() {
    if (std::erase(HandingStackPops_, nullptr) > 0)
        OrderMask();
    DimOnce();
}

void StackPopManager::DimOnce() {
    // One shade lies behind the top popup, as strong as its template makes it. Over a queued popup the
    // queue's own shade is lifted, so that the hall and the popup that waits lie under this one alone: the
    // hall is dimmed once, and only the top popup's ribbon and close button read as live.
    if (!QueueMask_)
        return;
    const bool overAQueuedPopup =
        StackPopMask_ && StackPopMask_->IsActive() && PopManager::Instance().HasPopOpenning();
    QueueMask_->SetAlpha(overAQueuedPopup ? 0 : 1);
}

void StackPopManager::OnMaskClicked() {
    if (const Ref<StackPopBase> top = HandingStackPop(); top && top->IsCloseByClickMask())
        top->Close();
}

void StackPopManager::OrderMask() {
    if (!StackPopMask_)
        return;
    const Ref<StackPopBase> top = HandingStackPop();
    StackPopMask_->SetActive(static_cast<bool>(top));
    DimOnce();
    if (!top)
        return;
    StackPopMask_->SetAsLastSibling();
    top->GetNode().SetAsLastSibling();
}

} // namespace quorin
