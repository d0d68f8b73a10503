/*
 * Shows the flyers in hand in two places, the street and the HUD, and runs the button that leads
 * outside. Both counters read `OutsideController`: the street's is redrawn along with its wait
 * timer, the HUD's on `onFlyerCountChanged`. The button asks for the count at each update, which
 * also keeps that count current for the other two.
 */
#include "screens/street/FlyerCounters.h"

#include "characters/street/OutsideController.h"
#include "core/text/RichText.h"
#include "engine/draw/Shine.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

namespace quorin {

REGISTER_COMPONENT(OutSideFlyer)
REGISTER_COMPONENT(OutsideButtonTimeRemainText)
REGISTER_COMPONENT(FuncButton_Outside)

void OutSideFlyer::ForceUpdate() const {
    TweenValueTool_->ForceUpdate();
}

void OutSideFlyer::OnCreate() {
    // The count and whether more fit change with the wait: they are drawn with it.
    TweenValueTool_->onRedraw.Add(this, &OutSideFlyer::UpdateUI);
}

void OutSideFlyer::OnEnable() {
    TweenValueTool_->InitById(
        [] { return static_cast<float>(OutsideController::Instance().GetRecoverNextTimeRemain()); },
        "UI_GameView_Outside_Recover_Format1");
}

void OutSideFlyer::OnDisable() {
    TweenValueTool_->Stop();
}

void OutSideFlyer::UpdateUI() const {
    OutsideController& street = OutsideController::Instance();
    RemainTimes_->SetText(Format("{0}/{1}", street.GetFlyerCount(), street.GetFlyerRecoverMax()));
    RecoverSecond_->GetNode().SetActive(!street.GetIfRecoverFull());
}

void OutsideButtonTimeRemainText::OnEnable() {
    UpdateTimes();
    OutsideController::Instance().onFlyerCountChanged.Add(this, &OutsideButtonTimeRemainText::UpdateTimes);
}

void OutsideButtonTimeRemainText::OnDisable() {
    OutsideController::Instance().onFlyerCountChanged.RemoveAllOf(this);
}

void OutsideButtonTimeRemainText::UpdateTimes() {
    constexpr float kBounce = 0.1f;
    constexpr float kBounceLegSeconds = 0.25f;
    OutsideController& street = OutsideController::Instance();
    const int count = street.GetFlyerCount();
    const int most = street.GetFlyerRecoverMax();
    m_Text->SetText(Format("{0}/{1}", count, most));
    m_Text->SetColor(ToColor(count >= most ? "#FF1D72" : "#FFFFFF"));

    // An empty `m_LastCount` means that nothing was drawn yet, so the first number does not
    // bounce. Going from 3 to 4 does, going from 4 to 2 does not.
    if (m_LastCount && count > *m_LastCount) {
        Node& label = m_Text->GetNode();
        // The scale is relative, so a running bounce is finished first to bring the label back to
        // its own size; quick gains would otherwise start from a swollen label and leave it
        // larger. One leg adds 0.1 and the other takes it off, half a second in all.
        Tweens::CompleteAll(label);
        Tweens::Scale(label, kBounce, kBounceLegSeconds).SetRelative().SetLoops(2, LoopMode::Yoyo);
    }
    m_LastCount = count;
}

void FuncButton_Outside::OnClickButton() {
    OutsideController::Instance().OpenOutView();
}

void FuncButton_Outside::OnUpdate() {
    // Asking is also what takes in the flyers that have come due, and tells everyone who listens.
    const bool hasFlyers = OutsideController::Instance().GetFlyerCount() > 0;
    // Acting on a change alone keeps the shine from being started over at each update.
    if (hasFlyers == m_Shine->IsPlaying())
        return;
    if (hasFlyers)
        m_Shine->Play();
    else
        m_Shine->Stop();
}

} // namespace quorin
