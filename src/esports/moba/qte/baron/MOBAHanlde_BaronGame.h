#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"

#include <vector>

namespace quorin {

class MOBAQTEHandle_TemplateBackground;
struct MOBAQTEInitArgs;
class Animator;
class BaronGameHPBar;
class Text;
class UIButton;

/// The scene of the smite game: the team at the baron, its health bar with the smite's mark, and the button.
class MOBAHanlde_BaronGame : public GameBase {
public:
    void Init(const MOBAQTEInitArgs& args, float disciplinaryPercent100, Callback<> onClick);
    void SetHPAmount(float percent);
    void SetDisciplinaryStart();
    void SetDisciplinaryHit(bool willKillTarget);
    void PlayEnemyBuff();
    void SetHideHandle();
    /// The label of who took the beast, which the result's banner says again.
    void HideOutcome();
    void MTurnAttacks(bool isOn);

private:
    FIELDS(m_Background, m_PlayerHandle, m_SkillGray, m_HandleButton, m_DisciplinaryPercentText, m_HPBar,
           m_EmblemAnim, m_EmblemAnim2, m_Baron, m_Attackers, m_Jungler, m_Token, m_Bolt, m_BuffWin,
           m_BuffFail)

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnClickSmite();

    Ref<MOBAQTEHandle_TemplateBackground> m_Background;
    std::vector<Ref<Node>> m_PlayerHandle;
    Ref<Node> m_SkillGray;
    Ref<UIButton> m_HandleButton;
    Ref<Text> m_DisciplinaryPercentText;
    Ref<BaronGameHPBar> m_HPBar;
    Ref<Animator> m_EmblemAnim;
    Ref<Animator> m_EmblemAnim2;
    Ref<Node> m_Baron;
    std::vector<Ref<Node>> m_Attackers;
    Ref<Node> m_Jungler;
    /// The jungler's mark on the baron, from its opening strike until the beast falls.
    Ref<Node> m_Token;
    Ref<Node> m_Bolt;
    Ref<Node> m_BuffWin;
    Ref<Node> m_BuffFail;

    float m_CurrentBaronHPPercent100 = 100;
    bool m_Inited = false;
    bool m_BaronHasDead = false;
    Callback<> onClick;
};

} // namespace quorin
