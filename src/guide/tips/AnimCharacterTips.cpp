/*
 * Plays a guide's talk page by page. `ShowGuide` connects this component to the dialogue box,
 * whose signals then drive the gestures and the letter sound. The end of the last page and an
 * outside call both go through `ForceComplete`, which disconnects, starts the exit and reports
 * completion.
 */
#include "guide/tips/AnimCharacterTips.h"

#include "core/audio/MAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "ui/widgets/text/DialogueBox.h"

namespace quorin {

REGISTER_COMPONENT(AnimCharacterTips)

void AnimCharacterTips::ShowGuide(const std::vector<std::string>& languages, Callback<> onCompleteAllCallback,
                                  bool overPopup) {
    // An earlier talk's callback is run off first; otherwise it would share the signal with the
    // new one and wait for the new talk's end.
    NotifyComplete();
    onCompleteAll.Add(std::move(onCompleteAllCallback));

    VisibleNode_->SetActive(true);
    if (m_Figure)
        m_Figure->SetActive(!overPopup);
    SetExit(false);
    m_Block3D->SetActive(true);
    DialogueBox_->SetTexts(languages);
    // Connected before `PlayNext`, so that the start of page 0 is heard too.
    DialogueBox_->onStepStart.Add(this, &AnimCharacterTips::OnPageStart);
    DialogueBox_->onStepComplete.Add(this, &AnimCharacterTips::OnPageTyped);
    DialogueBox_->onCharUpdate.Add(this, &AnimCharacterTips::OnLetter);
    DialogueBox_->onCompleteAll.Add(this, &AnimCharacterTips::ForceComplete);
    DialogueBox_->PlayNext();
}

void AnimCharacterTips::ForceComplete() {
    m_Block3D->SetActive(false);
    DialogueBox_->onStepStart.RemoveAllOf(this);
    DialogueBox_->onStepComplete.RemoveAllOf(this);
    DialogueBox_->onCharUpdate.RemoveAllOf(this);
    DialogueBox_->onCompleteAll.RemoveAllOf(this);
    m_Animator->SetBool("Talk", false);
    // `VisibleNode_` stays active, which leaves the exit animation something to show.
    SetExit(true);
    NotifyComplete();
}

void AnimCharacterTips::SetExit(bool exit) {
    const std::string parameter = EnumName(GuideCharacterAnimState_Transition::Exit);
    CharacterAnimator_->SetBool(parameter, exit);
    m_Animator->SetBool(parameter, exit);
}

void AnimCharacterTips::OnPageStart(int index) {
    m_Animator->SetBool("Talk", true);
    // Three pages give two triggers, since page 0 follows no other.
    if (index > 0)
        CharacterAnimator_->SetTrigger(EnumName(GuideCharacterAnimState_Transition::NextDialogue));
}

void AnimCharacterTips::OnPageTyped(int /*index*/) {
    m_Animator->SetBool("Talk", false);
}

void AnimCharacterTips::OnLetter(int /*count*/) {
    MAudioManager::Instance().PlaySound("SoundEffect_GuideDialog");
}

void AnimCharacterTips::NotifyComplete() {
    // Emptied before the call, so a callback that starts another talk can register its own
    // completion without losing it.
    std::exchange(onCompleteAll, {})();
}

} // namespace quorin
