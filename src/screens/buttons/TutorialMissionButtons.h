#pragma once

#include "screens/hud/FuncButton.h"

namespace quorin {

class Animator;
class Image;
class Text;

/// The card with the current mission of the chain and its progress. It goes once the chain is finished.
class TutorialMissionCard : public BaseFuncButton {
public:
    void OnClickButton() override;

protected:
    virtual bool IsOffered() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(ShowIfHasDone_, ShowIfNotDone_, Animator_, m_Name, m_Bar, m_Progress)

    void Refresh() const;

    Ref<Node> ShowIfHasDone_;
    Ref<Node> ShowIfNotDone_;
    Ref<Animator> Animator_;
    Ref<Text> m_Name;
    Ref<Image> m_Bar;
    Ref<Text> m_Progress;
};

/// The hall's card, which a build under review does without.
class FuncButton_TutorialMission : public FuncButton<FuncButton_TutorialMission, TutorialMissionCard> {
    bool IsOffered() const override;
};

/// The card in the VIP room.
class FuncButton_TutorialMission2 : public FuncButton<FuncButton_TutorialMission2, TutorialMissionCard> {};

} // namespace quorin
