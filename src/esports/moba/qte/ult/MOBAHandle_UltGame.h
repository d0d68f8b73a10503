#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace quorin {

class MOBAQTEHandle_TemplateBackground;
struct MOBAQTEInitArgs;
class Text;
class UIButton;

/// The scene of the arrow dodge: the hero, the arrow flying in at its angle, the warning, and the stasis
/// button.
class MOBAHandle_UltGame : public GameBase {
public:
    /// Where the arrow is along its holder: from the far end to the hero, and on through and away.
    static constexpr float kArrowStart = 280;
    static constexpr float kArrowAtHero = 58;
    static constexpr float kThroughLength = 182;
    /// How far beyond the field's edge the arrow sets off, and how far inside it the warning stands.
    static constexpr float kBeyondEdge = 12;
    static constexpr float kWarningInset = 34;
    /// The warning's states: popping up and blinking, and gone.
    static constexpr const char* kTipOn = "UltGame_UltTip_Animation";
    static constexpr const char* kTipOff = "UltGame_UltTip_Idle";
    /// What the line under the field says: how to play, and that a press made too early is spent.
    static constexpr const char* kHintText = "UI_MOBAQTE_UltGame_Hint";
    static constexpr const char* kEarlyText = "UI_MOBAQTE_UltGame_Early";

    void Init(const MOBAQTEInitArgs& args, int arrowAngle, Callback<> onClick);
    void DisInit();
    void ToggleArrowVisible(bool isVisible);
    void SetArrowAngle(float angle);
    void SetArrowPos(float toEnter01);
    void SetArrowThoughtPos(float thoughtAmount, float maxAmount);
    void SetHeroHitUpdate(bool isHit);
    void SetHeroGold(float seconds);
    void SetHideHandle();
    void PlayTip(bool isOn);

private:
    FIELDS(m_Background, m_PlayerHandle, m_SkillText, m_Hint, m_Button, m_ButtonInCD, m_ArrowRand, m_Arrow,
           m_Hero, m_Gold, m_Frost, m_Tip)

    void OnEnable() override;
    void OnDisable() override;
    void OnClickButton();
    Routine EndStasis(float seconds);
    Routine FreezeHero();
    void PlaceForAngle();

    Ref<MOBAQTEHandle_TemplateBackground> m_Background;
    std::vector<Ref<Node>> m_PlayerHandle;
    Ref<Text> m_SkillText;
    Ref<Text> m_Hint;
    Ref<UIButton> m_Button;
    Ref<Node> m_ButtonInCD;
    Ref<Node> m_ArrowRand;
    Ref<Node> m_Arrow;
    Ref<Node> m_Hero;
    Ref<Node> m_Gold;
    Ref<Node> m_Frost;
    Ref<Node> m_Tip;

    Callback<> onClick;
    bool m_HasHitHero = false;
    bool m_TipIsOn = false;
    float m_ArrowStart = kArrowStart;
    float m_Angle = 0;
    bool m_Placed = false;
};

} // namespace quorin
