#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"

#include <vector>

namespace quorin {

class MOBAQTEHandle_TemplateBackground;
struct MOBAQTEInitArgs;
class DisplayChildSwitchTool;
class Image;
class Text;
class TurretGameHPBar;
class UIButton;

/// The scene of the tower dive: the diver, the enemy tower with its range and beam, the marksman, the bars,
/// the countdown and the jump button.
class MOBAHandle_TurretGame : public GameBase {
public:
    /// The tower's damage stages, in percent of its health, deepest first: one hit may skip a stage.
    static constexpr float kStages[] = {0, 33, 66};

    void Init(const MOBAQTEInitArgs& args, const std::string& buttonText, Callback<> onClick);
    void DisInit();
    void MIntoIdle();
    void TurnTowerSafeState(bool isSafe);
    void TurnTowerAttackEffect(bool isAttacking);
    void TurnPlayerInRange(bool isInRange);
    void TurnDiverAttackState(bool isAttack);
    void TurnButtonState(bool isAttack);
    void SetDiverAttack(float towerHPPercent);
    void SetCountdown(float count, float maxCount);
    void PlayDiverDead();
    void PlaySniperSkill();
    void SetHideHandle();

    TurretGameHPBar& PlayerBar() const { return *m_PlayerBar; }
    TurretGameHPBar& EnemyBar() const { return *m_EnemyBar; }

private:
    FIELDS(m_Background, m_PlayerHandle, m_PlayerBar, m_EnemyBar, m_Countdown, m_CountdownFill, m_ButtonInfo,
           m_Button, m_ButtonStyle, m_Circle, m_Crystal, m_Laser, m_Turret, m_Cracks, m_Breach, m_Rubble,
           m_Diver, m_DiverOut, m_DiverIn, m_Sniper, m_SniperShot)

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClickJump();

    Ref<MOBAQTEHandle_TemplateBackground> m_Background;
    std::vector<Ref<Node>> m_PlayerHandle;
    Ref<TurretGameHPBar> m_PlayerBar;
    Ref<TurretGameHPBar> m_EnemyBar;
    Ref<Text> m_Countdown;
    Ref<Image> m_CountdownFill;
    Ref<Text> m_ButtonInfo;
    Ref<UIButton> m_Button;
    Ref<DisplayChildSwitchTool> m_ButtonStyle;
    Ref<Image> m_Circle;
    Ref<Image> m_Crystal;
    Ref<Node> m_Laser;
    Ref<Node> m_Turret;
    Ref<Node> m_Cracks;
    /// The tower's last third: a broken battlement and a split over the cracks.
    Ref<Node> m_Breach;
    Ref<Node> m_Rubble;
    Ref<Node> m_Diver;
    /// Where the diver stands out of range, and in it.
    Ref<Node> m_DiverOut;
    Ref<Node> m_DiverIn;
    Ref<Node> m_Sniper;
    Ref<Node> m_SniperShot;

    Callback<> onClick;
    float m_AnimTowerHPPercent = 100;
    bool m_AnimIsAttacking = false;
    bool m_AnimTowerIsAttacking = false;
    bool m_AnimDiverHasDeadFlag = false;
    bool m_AnimIsInRange = false;
};

} // namespace quorin
