#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace quorin {

class Button;
class Text;

/// One step of a dialogue.
class IDialogue {
public:
    virtual ~IDialogue() = default;
    virtual std::string GetContent() const = 0;
};

struct DefaultDialogueText final : IDialogue {
    explicit DefaultDialogueText(std::string text) : Text(std::move(text)) {}
    std::string GetContent() const override { return Text; }

    std::string Text;
};

using Dialogues = std::vector<std::shared_ptr<const IDialogue>>;

class IDialogueBox {
public:
    virtual ~IDialogueBox() = default;
    virtual void FinishDia() = 0;
    /// Starts the next step; false when there is none.
    virtual bool PlayNext() = 0;
    /// Shows nothing until `PlayNext`.
    virtual void SetTexts(Dialogues texts) = 0;
};

using DialogueBoxStepEvent = Signal<int>;

/// Types texts out one after another. A tap completes the typing, or goes on to the next text.
class DialogueBox : public Component, public IDialogueBox {
public:
    void SetTexts(const std::vector<std::string>& texts);
    void SetTexts(Dialogues texts) override;
    bool PlayNext() override;
    void FinishDia() override { onCompleteAll(); }
    void PlayCurrentImmidiately() { m_Typing.Complete(); }
    /// What a tap does.
    void TriggerDialogueBox();

    /// -1 before the first step.
    int PlayIndex() const { return PlayIndex_; }
    bool IsWirtting() const { return m_Typing.IsActive(); }
    /// The area whose tap does it.
    const Ref<Button>& GetClickTrigger() const { return ClickTrigger_; }

    /// These two carry the step's index.
    DialogueBoxStepEvent onStepStart;
    DialogueBoxStepEvent onStepComplete;
    /// Carries the number of characters shown.
    DialogueBoxStepEvent onCharUpdate;
    Signal<> onCompleteAll;

private:
    FIELDS(DelayPerDialogueCross_, PerCharShowTime_, ClickTrigger_, TextContent_, m_ShowWhenTyped)

    void OnEnable() override;
    void OnDisable() override;
    void StartTyping(const std::string& text);
    void OnTyped();
    void OnTypingComplete();

    /// Seconds from the start of a step until a tap may leave it.
    float DelayPerDialogueCross_ = 0.5f;
    float PerCharShowTime_ = 0.1f;
    Ref<Button> ClickTrigger_;
    Ref<Text> TextContent_;
    /// The prompt to tap on.
    OptionalRef<Node> m_ShowWhenTyped;

    Dialogues Texts_;
    int PlayIndex_ = -1;
    double LastTriggerNextDialogueTime_ = 0;
    Tween m_Typing;
    int m_ShownCharacters = 0;
};

} // namespace quorin
