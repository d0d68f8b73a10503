/*
 * Opens and closes a stacked popup at once and keeps StackPopManager's pile in step with it. Open
 * and Close switch the node, tell the manager, and run the subclass's Opened and Closed. A page
 * that covers its parent hides the parent's parts and remembers which, so that closing or
 * disabling the page brings back just those.
 */
#include "ui/popups/StackPopBase.h"

#include "core/events/MEventCentre.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/PopEffectHelper.h"

#include <utility>

namespace quorin {

REGISTER_COMPONENT(StackPopBase)
REGISTER_ACTION(StackPopBase, Close)

bool StackPopBase::CanOpen() const {
    return ParentPop() == PopName::Any || PopManager::Instance().IsOpening(ParentPop());
}

Ref<PopBase> StackPopBase::GetParentPop() const {
    return PopManager::Instance().GetActive(ParentPop());
}

void StackPopBase::Open() {
    m_IsOpen = true;
    GetNode().SetActive(true);
    Opened();
    // Opened may have closed the popup again; going on would hide the parent's parts and put a
    // closed popup on the stack.
    if (!m_IsOpen)
        return;
    if (m_UseApearEffect)
        PopEffectHelper::SetPopTweeningFast(GetNode());
    CoverParentsHead(true);
    StackPopManager::Instance().OnPopOpened(*this);
}

void StackPopBase::CoverParentsHead(bool cover) {
    if (!cover) {
        // Taking the list out first makes a second call harmless: both Close and OnDisable come
        // here.
        for (const Ref<Node>& node : std::exchange(m_CoveredHead, {}))
            if (node)
                node->SetActive(true);
        if (const Ref<Image> panel = std::exchange(m_CoveredPanel, {}))
            panel->SetEnabled(true);
        return;
    }
    const Ref<PopBase> parent = m_CoversParentsHead && CoveredPop() != PopName::Any
                                    ? PopManager::Instance().GetActive(CoveredPop())
                                    : Ref<PopBase>();
    if (!parent)
        return;
    // The page stands in for its parent: a page of another height would leave the parent's frame, ribbon
    // and tabs showing around it.
    for (const char* name : {"Ribbon", "Close", "Body"})
        if (const Ref<Node> node = parent->GetNode().Find(name); node && node->IsActive()) {
            // Only parts that were showing are noted, so a ribbon hidden before stays hidden
            // afterwards, and opening the page twice notes nothing twice.
            node->SetActive(false);
            m_CoveredHead.push_back(node);
        }
    if (const Ref<Image> panel = parent->GetNode().Get<Image>(); panel && panel->IsEnabled()) {
        panel->SetEnabled(false);
        m_CoveredPanel = panel;
    }
}

void StackPopBase::Close() {
    m_IsOpen = false;
    CoverParentsHead(false);
    GetNode().SetActive(false);
    // Off the stack first, because what follows may open this popup again.
    StackPopManager::Instance().OnPopClosed(*this);
    Closed();
    // Emptied before it runs, so that a callback set from inside one of these waits for the next
    // close.
    std::exchange(onClose, {})();
}

void StackPopBase::OnBuilt() {
    GameBase::OnBuilt();
    if (CloseButtonDefault_)
        isCloseByClickMask_ = false;
}

void StackPopBase::HearLanguageChange() {
    if (m_IsOpen)
        OnLanguageChanged();
}

void StackPopBase::OnEnable() {
    if (CloseButtonDefault_)
        CloseButtonDefault_->onClick.Add(this, &StackPopBase::Close);
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs,
                              Callback<>{this, &StackPopBase::HearLanguageChange});
}

void StackPopBase::OnDisable() {
    if (CloseButtonDefault_)
        CloseButtonDefault_->onClick.Remove(this, &StackPopBase::Close);
    MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs,
                                 Callback<>{this, &StackPopBase::HearLanguageChange});
    // For a popup switched off without Close, which would otherwise leave its parent without its
    // panel and close button.
    CoverParentsHead(false);
}

} // namespace quorin
