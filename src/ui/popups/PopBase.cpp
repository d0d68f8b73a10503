#include "ui/popups/PopBase.h"

#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"
#include "ui/pages/BaseSubPage.h"
#include "ui/popups/PopManager.h"
#include "ui/root/GuideState.h"
#include "ui/root/PopEffectHelper.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(PopBase)
REGISTER_ACTION(PopBase, Close)

void PopBase::Init(PopName name) {
    PopName_ = name;
    OnInited();
}

void PopBase::Open() {
    if (!IsAlive() || std::exchange(IsOpening_, true))
        return;
    GetNode().SetActive(true);
    // A notice of what came before gives way to the popup, which is what the player looks at now. One that
    // came with it, or that the popup raises itself, stands clear of it.
    UIManager::GiveWayToPopup();
    OpenEffect({});
    Opened();
    for (const Ref<BaseSubPage>& page : SubPages_)
        page->OnBasePopOpened();
    Announce(OnPopStateChangedArgs::ChangeState::Open);
}

void PopBase::Close() {
    if (!IsAlive() || !std::exchange(IsOpening_, false))
        return;
    GetNode().SetActive(false);
    PopManager::Instance().OnPopClosed(*this);
    // A popup that shuts while a tutorial runs, like a notice that gives way to it, leaves the tutorial's
    // hand where it points.
    HideGuideHint();
    Closed();
    for (const Ref<BaseSubPage>& page : SubPages_)
        page->OnBasePopClosed();
    std::exchange(onCloseCallback, {})();
    Announce(OnPopStateChangedArgs::ChangeState::Close);
}

Routine PopBase::IWaitUntilClose(float checkDelay) {
    co_await WaitSeconds(checkDelay);
    co_await WaitWhile([this] { return IsAlive() && IsOpening_; });
}

void PopBase::OpenEffect(Callback<> callBack) {
    PopEffectHelper::SetPopTweeningFast(GetNode(), std::move(callBack));
}

void PopBase::OnLanguageChanged() {
    Opened();
    for (const Ref<BaseSubPage>& page : SubPages_)
        page->OnBasePopOpened();
}

void PopBase::HearLanguageChange() {
    if (IsOpening_)
        OnLanguageChanged();
}

void PopBase::OnEnable() {
    if (CloseButtonDefault_)
        CloseButtonDefault_->onClick.Add(this, &PopBase::Close);
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs,
                              Callback<>{this, &PopBase::HearLanguageChange});
}

void PopBase::OnDisable() {
    if (CloseButtonDefault_)
        CloseButtonDefault_->onClick.Remove(this, &PopBase::Close);
    MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs,
                                 Callback<>{this, &PopBase::HearLanguageChange});
}

void PopBase::Announce(OnPopStateChangedArgs::ChangeState state) {
    MEventCentre::Broadcast(MEventType::OnPopStateChanged, OnPopStateChangedArgs{this, state});
}

} // namespace quorin
