#include "ui/popups/StackPopManager.h"

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

void StackPopManager::Init() {
    Button& mask = *UIManager::Instance().stackPopMask;
    mask.onClick.Add(this, &StackPopManager::OnMaskClicked);
    StackPopMask_ = mask.GetNode();
    StackPopMask_->SetActive(false);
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
    // Over a popup that its own mask has dimmed already, a second full shade would leave the screen almost
    // black: the popup below is only shaded a little, to show that it waits.
    constexpr float kOverADimmedPopup = 0.4f;
    if (!StackPopMask_ || !StackPopMask_->IsActive())
        return;
    if (!m_FullDim)
        m_FullDim = StackPopMask_->Get<Image>()->GetColor().a;
    StackPopMask_->Get<Image>()->SetAlpha(
        PopManager::Instance().HasPopOpenning() ? kOverADimmedPopup * *m_FullDim : *m_FullDim);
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
    if (!top)
        return;
    StackPopMask_->SetAsLastSibling();
    top->GetNode().SetAsLastSibling();
}

} // namespace quorin
