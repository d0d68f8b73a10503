#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Routine.h"
#include "minigames/archer/ArcherGameModel.h"
#include "ui/views/WindowBase.h"

#include <vector>

namespace quorin {

class Animator;
class Image;
class MiniGameHud;
class Text;

/// The paper archer's tower: the stairs scroll down as the archer climbs, the aim swings beside him, and a
/// tap looses the arrow at the enemy one level up.
class Window_ArcherGame : public WindowBase {
public:
    /// A new tower and model, then the intro; the archer comes once it ends.
    void BeginPlay();
    /// Clears the tower: the play's actors, tweens and delays go with it.
    void ResetScene();
    /// The arrow in flight strikes the enemy's head now, as a critical hit. False without an arrow in
    /// flight or a living enemy.
    bool StrikeHeadNow();

private:
    FIELDS(m_Tower, m_Floors, m_Actors, m_FloorLooks, m_PlayerPrefab, m_EnemySkins, m_BossPrefab,
           m_ArrowPrefab, m_EnemyGunsPrefab, m_CritPrefab, m_Aim, m_AimLine, m_AimFan, m_Hud, m_ComboText,
           m_ComboAnimator, m_SlightMoveScale, m_ArrowSpeed, m_EnemyShotSpeed)

    void OnUpdate() override;
    void OnDisable() override;

    ArcherGameModel& Model() const;
    void CreateFloor(int number);
    void InitPlayerAndEnemy();
    void StartSlight(float delay);
    Routine ShowAimLater(float delay);
    void OnClick();
    void OnQuit();
    void StepArrow(float seconds);
    void SetHurt(bool isCrit);
    Routine Climb(bool moveEnemy);
    Routine MoveUp(Ref<Node> mover, int fromLevel, float seconds);
    void ReadyToContinueLevel();
    Node& CreateEnemy(bool isBoss, int level);
    void BringEnemyIn(Node& enemy, int level);
    void FaceCentre(Node& actor) const;
    void DropCoin(Vec2 at);
    void PlayCrit(Vec2 at);
    void FinishGame(bool isWin);
    /// What the screen does once the model has ended the play.
    void EndPlay(bool isWin);
    Routine FailureEffect();
    Routine OpenResultLater();
    void RefreshHud();

    Ref<Node> m_Tower;
    Ref<Node> m_Floors;
    Ref<Node> m_Actors;
    std::vector<TemplateName> m_FloorLooks;
    TemplateName m_PlayerPrefab;
    std::vector<TemplateName> m_EnemySkins;
    TemplateName m_BossPrefab;
    TemplateName m_ArrowPrefab;
    TemplateName m_EnemyGunsPrefab;
    TemplateName m_CritPrefab;
    Ref<Node> m_Aim;
    Ref<Node> m_AimLine;
    Ref<Image> m_AimFan;
    Ref<MiniGameHud> m_Hud;
    Ref<Text> m_ComboText;
    Ref<Animator> m_ComboAnimator;
    /// Degrees a second: slow enough to time with a mouse, quick enough to keep the play brisk.
    float m_SlightMoveScale = 45;
    /// Canvas pixels a second.
    float m_ArrowSpeed = 900;
    float m_EnemyShotSpeed = 700;

    Ref<Node> m_PlayerInstance;
    Ref<Node> m_CurrentEnemyInstance;
    Ref<Node> m_ArrowInstance;
    bool m_IsSlighting = false;
    int m_Climbers = 0;
    RoutineHandle m_AimDelay;
};

} // namespace quorin
