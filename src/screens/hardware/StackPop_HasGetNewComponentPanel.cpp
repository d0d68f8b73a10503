/*
 * Stages the reveal of a new part in timed steps. Show fills in the part, blanks the texts, hides
 * the buttons and starts a two-second timer; Reveal, called by that timer, runs a sequence of
 * rolling score, typed line and buttons. The timer is known only by the name that DelayTimerName
 * builds, so starting and breaking it depend on that name staying the same for the life of the
 * popup.
 */
#include "screens/hardware/StackPop_HasGetNewComponentPanel.h"

#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "hall/hardware/PCRunScoreController.h"
#include "save/GameDataManager.h"
#include "screens/buttons/ShareButton.h"
#include "screens/hardware/PCComponentRect.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_HasGetNewComponentPanel)

void StackPop_HasGetNewComponentPanel::Show(const std::string& id) {
    constexpr float kRevealDelay = 2;
    PCInfo_->SetID(id);
    // An id without a config row leaves the share text as it was; the rest of the reveal still
    // runs.
    if (const PcComponentCfg* config = GameDataManager::PcComponentCfgs().FindConfig(id))
        ShareButton::SetShareInfoIn(GetNode(), PCComponentRect::GetName(*config, true));
    // The caption comes with the number that it announces, not two seconds before it.
    m_Text1->SetText("");
    if (MainAnimator_)
        MainAnimator_->Play("Enter", 0, 0);

    // Stopped before the texts are cleared, since a further step of a running tween would write
    // over the blank.
    Tweens::KillAll(*Score_);
    Tweens::KillAll(*Rank_);
    Score_->SetText("");
    Rank_->SetText("");
    // The buttons wait until the score has been told.
    ButtonArea_->SetActive(false);
    ToggleButtons(false);
    TimerManager::Instance().AddTimer(DelayTimerName(), kRevealDelay,
                                      {this, &StackPop_HasGetNewComponentPanel::Reveal});
}

void StackPop_HasGetNewComponentPanel::Closed() {
    // Closed within the first two seconds, the popup would otherwise still get its Reveal.
    TimerManager::Instance().BreakTimer(DelayTimerName());
}

std::string StackPop_HasGetNewComponentPanel::DelayTimerName() const {
    return Format("{0}AnimDelay", GetInstanceId());
}

// The close, ranking and share buttons may each be absent and are then passed over. The share
// button is found by its node name, so renaming that node would drop it from here without an
// error.
void StackPop_HasGetNewComponentPanel::ToggleButtons(bool visible) const {
    if (const Ref<UIButton> ranking = PCInfo_->GetOpenRankList())
        ranking->GetNode().SetActive(visible);
    if (const Ref<UIButton> close = GetCloseButton())
        close->GetNode().SetActive(visible);
    if (const Ref<Node> share = GetNode().FindDescendant("ShareButton"))
        share->SetActive(visible);
}

void StackPop_HasGetNewComponentPanel::Reveal() {
    constexpr float kRollSeconds = 1.5f;
    constexpr float kTypeSeconds = 1;
    ButtonArea_->SetActive(false);
    // Read now rather than in Show, so the roll ends on the score as it stands after the delay.
    const std::int64_t score = PCRunScoreController::Instance().GetMyScore();
    m_Text1->SetTextId(TextId("UI_PopGetPCComponent_Text1"));
    Score_->SetText("0");
    // The steps run one after another: 1.5 seconds of rolling, then 1 of typing. With the 2
    // seconds of the timer, the buttons come back about 4.5 seconds after Show.
    Tweens::NewSequence(*this)
        .Append(Tweens::Integer(
            *Score_, 0, score, kRollSeconds,
            {Score_, [label = Score_](std::int64_t value) { label->SetText(Format("{0}", value)); }}))
        .Append(Tweens::Type(*Rank_, ToLanguage("UI_NewComponent_Description"), kTypeSeconds))
        .AppendCallback({this, [this] {
                             ButtonArea_->SetActive(true);
                             ToggleButtons(true);
                         }});
}

} // namespace quorin
