/*
 * Folds the panel of seldom used buttons out and in. Turn is the one place that plays the
 * animation, whether the call comes from the turn button, the mask or an opening popup; on the way
 * out it also refreshes the notification button and tells the listeners among the children.
 */
#include "screens/hud/FloatPannel.h"

#include "core/events/MEventCentre.h"
#include "core/tools/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "ui/popups/PopBase.h"

namespace quorin {

REGISTER_COMPONENT(FloatPannel)
REGISTER_COMPONENT(FuncButton_FloatPannelTurn)

void FloatPannel::UpdateAllButtonVisible() {
    // Without a panel in the scene there is nothing to refresh and the call does nothing.
    if (const Ref<FloatPannel> panel = App::Get<Scene>().Find<FloatPannel>())
        panel->CheckButtonVisible();
}

void FloatPannel::Turn(bool isOn) {
    IsOn_ = isOn;
    Animator_->PlayFromStart(isOn ? "TurnOn" : "TurnOff");
    if (!isOn)
        return;
    CheckButtonVisible();
    for (const auto& listener : GetNode().GetAllInChildren<IFloatPanelListener>(Search::All))
        listener->BeforeTurnOn();
}

void FloatPannel::CheckButtonVisible() const {
    // Shown only while both flags are false.
    m_LocalNotificationButton->SetActive(!MLocalNotificationManager::haha &&
                                         !MLocalNotificationManager::GetIsOpenNotification());
}

void FloatPannel::OnEnable() {
    MaskButton_->onClick.Add(this, [this] { Turn(false); });
    // What it opened, or what came up by itself, covers it: it folds away rather than wait below.
    MEventCentre::AddListener(MEventType::OnPopStateChanged, this, [this](const OnPopStateChangedArgs& args) {
        // Without the test of IsOn_, each popup that opens would play "TurnOff" on a panel already
        // folded.
        if (IsOn_ && args.changeState == OnPopStateChangedArgs::ChangeState::Open)
            Turn(false);
    });
    // Version 1.2 with code 34 would read "1.2_34".
    m_VerText->SetText(Format("{0}_{1}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
}

void FloatPannel::OnDisable() {
    // Deactivation rewinds the animator, which folds the panel.
    IsOn_ = false;
    // Undoes what OnEnable added, so that enabling the panel again does not double the handlers.
    MEventCentre::RemoveListener(this);
    if (MaskButton_)
        MaskButton_->onClick.RemoveAllOf(this);
}

} // namespace quorin
