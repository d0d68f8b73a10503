/*
 * Plays the tower dive's scene on orders from outside and holds no rules of the game itself. Init
 * sets the scene to its start, the Turn methods switch looks and sound loops, and SetDiverAttack
 * wears the tower down in stages. The m_Anim fields remember what is on show, so most of these
 * calls may be repeated with the same value without starting a tween or sound anew. The jump
 * button's press goes straight out through the callback given to Init.
 */
#include "esports/moba/qte/turret/MOBAHandle_TurretGame.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"
#include "esports/moba/qte/games/QtePress.h"
#include "esports/moba/qte/games/QteViewTools.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(MOBAHandle_TurretGame)

namespace {

constexpr Color kSafeBlue = Color::FromRgb(0x47a4f5);
constexpr Color kDangerRed = Color::FromRgb(0xf65a5f);
constexpr float kJumpSeconds = 0.18f;

} // namespace

void MOBAHandle_TurretGame::Init(const MOBAQTEInitArgs& args, const std::string& buttonText,
                                 Callback<> click) {
    DisInit();
    onClick = std::move(click);
    m_Background->InitBackground(args);
    m_ButtonInfo->SetText(Format(ToLanguage("UI_MOBAQTE_TurretGame_Skill_Format1"), buttonText));
    // The remembered state is cleared along with the scene. A flag left true from an earlier game
    // would make the first matching Turn call return early and show nothing.
    m_AnimTowerHPPercent = 100;
    m_AnimDiverHasDeadFlag = false;
    m_AnimIsInRange = false;
    m_AnimIsAttacking = false;
    m_AnimTowerIsAttacking = false;
    MIntoIdle();
}

void MOBAHandle_TurretGame::DisInit() {
    // Only the sound loops are ended here; the scene and the remembered flags are set back by
    // Init.
    MAudioManager::Instance().StopSoundLoop("SoundEffect_DiverAttack");
    MAudioManager::Instance().StopSoundLoop("SoundEffect_TowerAttack");
}

void MOBAHandle_TurretGame::OnEnable() {
    GameBase::OnEnable();
    // The match hides a game's view during its intro, so the button listens only while it is shown.
    QtePress::Of(m_Button->GetNode()).onPress.Add(this, &MOBAHandle_TurretGame::OnClickJump);
}

void MOBAHandle_TurretGame::OnDisable() {
    // Matches the Add in OnEnable, so hiding and showing the view does not make one press count
    // twice.
    QtePress::Of(m_Button->GetNode()).onPress.Remove(this, &MOBAHandle_TurretGame::OnClickJump);
    // The loops end with the view, however it goes.
    DisInit();
    GameBase::OnDisable();
}

void MOBAHandle_TurretGame::OnDestroy() {
    DisInit();
    GameBase::OnDestroy();
}

void MOBAHandle_TurretGame::OnClickJump() {
    // The view can be enabled before Init has given it a callback, and a press then does nothing.
    if (onClick)
        onClick();
}

void MOBAHandle_TurretGame::MIntoIdle() {
    PlayLook(m_Sniper, "Idle");
    PlayLook(m_Diver, "Idle");
    // Set at once, not by a tween, so the diver starts at his outer place, in line with the
    // cleared range flag.
    m_Diver->SetLocalPosition(Vec2(m_DiverOut->GetLocalPosition()));
    m_Laser->SetActive(false);
    m_Turret->SetActive(true);
    m_Cracks->SetActive(false);
    m_Breach->SetActive(false);
    m_Rubble->SetActive(false);
    m_SniperShot->SetActive(false);
    m_Circle->SetColor(Color{1, 1, 1, 0.8f});
    m_Crystal->SetColor(kDangerRed);
}

void MOBAHandle_TurretGame::TurnTowerSafeState(bool isSafe) {
    const Color mood = isSafe ? kSafeBlue : kDangerRed;
    // Ends a tint still under way, which would otherwise work against the new one on the same
    // image.
    Tweens::KillAll(*m_Circle);
    Tweens::Tint(*m_Circle, mood, 0.12f);
    m_Crystal->SetColor(mood);
    // No state is remembered here, so each call punches the crystal again, even with an unchanged
    // value.
    Tweens::PunchScale(m_Crystal->GetNode(), Vec2(0.35f), 0.3f);
}

void MOBAHandle_TurretGame::TurnTowerAttackEffect(bool isAttacking) {
    // Callers may repeat the same value: the loop and the beam's growth start only on a change.
    if (m_AnimTowerIsAttacking == isAttacking)
        return;
    m_AnimTowerIsAttacking = isAttacking;
    if (isAttacking) {
        MAudioManager::Instance().PlaySoundLoop("SoundEffect_TowerAttack");
        m_Laser->SetActive(true);
        // The beam starts at a fifth of its width and grows to full size, so the scale must be set
        // before the tween begins.
        m_Laser->SetScale(Vec2(0.2f, 1));
        Tweens::Scale(*m_Laser, 1, 0.15f);
    } else {
        MAudioManager::Instance().StopSoundLoop("SoundEffect_TowerAttack");
        m_Laser->SetActive(false);
    }
}

void MOBAHandle_TurretGame::TurnPlayerInRange(bool isInRange) {
    if (m_AnimIsInRange == isInRange)
        return;
    m_AnimIsInRange = isInRange;
    const Ref<Node> goal = isInRange ? m_DiverIn : m_DiverOut;
    // A jump back may come within the 0.18 s of the last one; the old move is ended so that the
    // two do not pull the diver to different places.
    Tweens::KillAll(*m_Diver);
    Tweens::MoveLocal(*m_Diver, Vec2(goal->GetLocalPosition()), kJumpSeconds);
}

void MOBAHandle_TurretGame::TurnDiverAttackState(bool isAttack) {
    // After his death no call can make the diver punch or stand idle again until Init clears the
    // flag.
    if (m_AnimDiverHasDeadFlag || m_AnimIsAttacking == isAttack)
        return;
    m_AnimIsAttacking = isAttack;
    if (isAttack) {
        MAudioManager::Instance().PlaySoundLoop("SoundEffect_DiverAttack");
        PlayLook(m_Diver, "Punch");
    } else {
        MAudioManager::Instance().StopSoundLoop("SoundEffect_DiverAttack");
        PlayLook(m_Diver, "Idle");
    }
}

void MOBAHandle_TurretGame::TurnButtonState(bool isAttack) {
    // Child 0 is the look for attacking, child 1 the other.
    m_ButtonStyle->Display(isAttack ? 0 : 1);
}

void MOBAHandle_TurretGame::SetDiverAttack(float towerHPPercent) {
    for (const float stage : kStages) {
        // Takes the deepest stage that the health has reached and that has not been shown. From
        // 100 to 30, stage 0 is passed over because 30 is above it, and 33 matches. A later 25
        // finds nothing new: 0 is not reached, and 33 and 66 are no longer below the remembered
        // 33.
        if (towerHPPercent > stage || m_AnimTowerHPPercent <= stage)
            continue;
        m_AnimTowerHPPercent = stage;
        MAudioManager::Instance().PlaySound("SoundEffect_TowerbeAttacked");
        Tweens::Shake(*m_Turret, 5, 0.35f);
        // Set at every stage, so a hit that skips 66 still shows the cracks under the breach.
        m_Cracks->SetActive(true);
        // Cracked at two thirds, broken at one third, down at none.
        if (stage <= kStages[1])
            m_Breach->SetActive(true);
        if (stage <= 0) {
            m_Turret->SetActive(false);
            m_Rubble->SetActive(true);
            Tweens::PunchScale(*m_Rubble, Vec2(0.3f), 0.4f);
            // A fallen tower must not keep its beam and its sound.
            TurnTowerAttackEffect(false);
        }
        // One stage for each call: going on to 66 would be a step back.
        return;
    }
}

void MOBAHandle_TurretGame::SetCountdown(float count, float maxCount) {
    // The text shows a whole number while the fill keeps the fraction, so the ring moves between
    // two numbers.
    m_Countdown->SetText(Format("{0}", SaturatingCast<int>(count)));
    // A maximum of 0 gives an empty fill instead of a division by zero.
    m_CountdownFill->SetFill(maxCount > 0 ? count / maxCount : 0);
}

void MOBAHandle_TurretGame::PlayDiverDead() {
    if (m_AnimDiverHasDeadFlag)
        return;
    // Must come before the flag is set, since the flag makes this call return early. It may also
    // play Idle, so the Sulk look has to follow it.
    TurnDiverAttackState(false);
    m_AnimDiverHasDeadFlag = true;
    PlayLook(m_Diver, "Sulk");
    Tweens::Rotate(*m_Diver, 80, 0.4f);
    MAudioManager::Instance().StopSoundLoop("SoundEffect_DiverAttack");
}

void MOBAHandle_TurretGame::PlaySniperSkill() {
    // The shot kills the diver by itself; if he is already dead, this does nothing and only the
    // shot is shown.
    PlayDiverDead();
    PlayLook(m_Sniper, "Attack");
    m_SniperShot->SetActive(true);
    m_SniperShot->SetScale(Vec2(0.1f, 1));
    Tweens::Scale(*m_SniperShot, 1, 0.2f);
    MAudioManager::Instance().PlaySound("SoundEffect_SniperUlt");
}

void MOBAHandle_TurretGame::SetHideHandle() {
    HidePlayerHandles(m_PlayerHandle);
}

} // namespace quorin
