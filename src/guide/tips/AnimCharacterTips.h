#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;
class DialogueBox;

/// The names of parameters of the character's graph.
NAMED_ENUM(GuideCharacterAnimState_Transition, Enter = 0, Exit = 1, Speaking = 2, NextDialogue = 3)

/// The guide herself: she slides in, says her pages and leaves.
class AnimCharacterTips : public Component {
public:
    /// Takes translated texts, one for each page. Over a popup that she explains only her words show, so
    /// that she stands in front of none of it.
    void ShowGuide(const std::vector<std::string>& languages, Callback<> onCompleteAllCallback = {},
                   bool overPopup = false);
    /// As if the player had read it all.
    void ForceComplete();
    bool IsSpeaking() const { return m_Block3D->IsActiveInTree(); }
    /// Plays her "Exit" state, among others.
    const Ref<Animator>& GetStageAnimator() const { return CharacterAnimator_; }
    const Ref<DialogueBox>& GetDialogueBox() const { return DialogueBox_; }

private:
    FIELDS(VisibleNode_, CharacterAnimator_, DialogueBox_, m_Block3D, m_Animator, m_Figure)

    void SetExit(bool exit);
    void OnPageStart(int index);
    void OnPageTyped(int index);
    void OnLetter(int count);
    void NotifyComplete();

    Ref<Node> VisibleNode_;
    /// Moves her and the dialogue box in and out.
    Ref<Animator> CharacterAnimator_;
    Ref<DialogueBox> DialogueBox_;
    /// Keeps the taps that turn pages from lifted sprites.
    Ref<Node> m_Block3D;
    /// Her face and gestures.
    Ref<Animator> m_Animator;
    /// Herself, beside her words.
    Ref<Node> m_Figure;
    Signal<> onCompleteAll;
};

} // namespace quorin
