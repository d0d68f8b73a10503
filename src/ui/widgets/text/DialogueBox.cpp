/*
 * Steps through a list of texts and types each one out with a tween. A tap completes typing that
 * still runs, or else asks for the next step, and finishes the dialogue when there is none.
 * Starting a step moves the index and starts the tween, whose callbacks report the characters and
 * the end of the step. Setting texts only loads and rewinds, so a call to play the next one must
 * follow.
 */
#include "ui/widgets/text/DialogueBox.h"

#include "core/nodes/NodeEdits.h"
#include "engine/base/App.h"
#include "engine/controls/Button.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TypedText.h"

namespace quorin {

REGISTER_COMPONENT(DialogueBox)

void DialogueBox::SetTexts(const std::vector<std::string>& texts) {
    Dialogues steps;
    for (const std::string& text : texts)
        steps.push_back(std::make_shared<DefaultDialogueText>(text));
    SetTexts(std::move(steps));
}

void DialogueBox::SetTexts(Dialogues texts) {
    m_Typing.Kill();
    Texts_ = std::move(texts);
    PlayIndex_ = -1;
}

bool DialogueBox::PlayNext() {
    if (Texts_.empty())
        return false;
    const int count = static_cast<int>(Texts_.size());
    // The index stops at the count: with two texts it goes -1, 0, 1, 2 and stays at 2 however
    // often this is called.
    PlayIndex_ = std::min(PlayIndex_ + 1, count);
    if (PlayIndex_ == count)
        return false;
    LastTriggerNextDialogueTime_ = App::Get<FrameClock>().Time();
    StartTyping(Texts_[static_cast<std::size_t>(PlayIndex_)]->GetContent());
    onStepStart(PlayIndex_);
    return true;
}

void DialogueBox::TriggerDialogueBox() {
    if (IsWirtting()) {
        PlayCurrentImmidiately();
        return;
    }
    // Measured from the start of the step, so a text that took longer than the delay to type can
    // be left at once.
    if (App::Get<FrameClock>().Time() - LastTriggerNextDialogueTime_ < DelayPerDialogueCross_)
        return;
    if (!PlayNext())
        FinishDia();
}

void DialogueBox::OnEnable() {
    ClickTrigger_->onClick.Add(this, &DialogueBox::TriggerDialogueBox);
}

void DialogueBox::OnDisable() {
    if (ClickTrigger_)
        ClickTrigger_->onClick.Remove(this, &DialogueBox::TriggerDialogueBox);
}

void DialogueBox::StartTyping(const std::string& text) {
    m_Typing.Kill();
    m_ShownCharacters = 0;
    TextContent_->SetText({});
    SetActiveTry<Node>(m_ShowWhenTyped, false);
    // The time grows with the length: 20 characters at 0.1 seconds each take 2 seconds.
    const float seconds = PerCharShowTime_ * static_cast<float>(CountTypedCharacters(text));
    m_Typing = Tweens::Type(*TextContent_, text, seconds)
                   .OnUpdate({this, &DialogueBox::OnTyped})
                   .OnComplete({this, &DialogueBox::OnTypingComplete});
}

void DialogueBox::OnTyped() {
    const int shown = CountTypedCharacters(TextContent_->GetText());
    // The tween may update several times within one character; only a changed count is reported.
    if (std::exchange(m_ShownCharacters, shown) != shown)
        onCharUpdate(shown);
}

void DialogueBox::OnTypingComplete() {
    SetActiveTry<Node>(m_ShowWhenTyped, true);
    onStepComplete(PlayIndex_);
}

} // namespace quorin
