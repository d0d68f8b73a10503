/*
 * Draws the arrow dodge and passes the player's press to a callback, leaving the rules to its
 * caller. The arrow moves along a holder turned to the game's angle, first in to the hero and then
 * on through. Where it starts and where the warning stands are measured on first use after
 * `SetArrowAngle`. The hit, the stasis and the hint text share `m_HasHitHero`, which tells whether
 * the arrow has arrived.
 */
#include "esports/moba/qte/ult/MOBAHandle_UltGame.h"

#include "core/audio/MAudioManager.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"
#include "esports/moba/qte/games/QtePress.h"
#include "esports/moba/qte/games/QteViewTools.h"
#include "ui/buttons/UIButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorin {

REGISTER_COMPONENT(MOBAHandle_UltGame)

void MOBAHandle_UltGame::Init(const MOBAQTEInitArgs& args, int arrowAngle, Callback<> click) {
    onClick = std::move(click);
    m_Background->InitBackground(args);
    PlayLook(m_Hero, "Idle");
    FreezeLook(m_Hero, false);
    m_SkillText->SetText(
        Format(ToLanguage("UI_MOBAQTE_UltGame_Skill_Format1"), ShownFixed(args.releaseDegree01, 2)));
    m_Hint->SetTextId(TextId(kHintText));
    m_ButtonInCD->SetActive(false);
    m_Gold->SetActive(false);
    m_Frost->SetActive(false);
    m_Tip->SetActive(false);
    // Must match the hidden `m_Tip`, because `PlayTip` acts on a difference from this flag alone.
    m_TipIsOn = false;
    m_HasHitHero = false;
    ToggleArrowVisible(true);
    SetArrowAngle(static_cast<float>(arrowAngle));
    m_Arrow->SetAnchoredPosition({kArrowStart, 0});
}

void MOBAHandle_UltGame::DisInit() {
    onClick = {};
}

void MOBAHandle_UltGame::OnEnable() {
    GameBase::OnEnable();
    // The match hides a game's view during its intro, so the button listens only while it is shown.
    QtePress::Of(m_Button->GetNode()).onPress.Add(this, &MOBAHandle_UltGame::OnClickButton);
}

void MOBAHandle_UltGame::OnDisable() {
    QtePress::Of(m_Button->GetNode()).onPress.Remove(this, &MOBAHandle_UltGame::OnClickButton);
    GameBase::OnDisable();
}

void MOBAHandle_UltGame::OnClickButton() {
    m_ButtonInCD->SetActive(true);
    if (onClick)
        onClick();
}

void MOBAHandle_UltGame::ToggleArrowVisible(bool isVisible) {
    m_ArrowRand->SetActive(isVisible);
}

// Clears `m_Placed`, so that the next `SetArrowPos` or `PlayTip` measures the field for the new
// angle.
void MOBAHandle_UltGame::SetArrowAngle(float angle) {
    m_ArrowRand->SetRotation(angle);
    m_Angle = angle;
    m_Placed = false;
}

void MOBAHandle_UltGame::PlaceForAngle() {
    // Measured once the field has been laid out, which is after `Init`.
    if (m_Placed)
        return;
    m_Placed = true;
    const float angle = m_Angle;
    // The arrow sets off just beyond the field's edge whatever its angle, so that its whole way is seen and
    // only its speed differs; the warning sits where it will come in.
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const Vec2 way(std::cos(radians), std::sin(radians));
    const Rect field = m_ArrowRand->GetParent()->GetRect();
    const Vec2 from = Vec2(m_ArrowRand->GetLocalPosition());
    const float toSide = way.x > 0 ? field.max.x - from.x : from.x - field.min.x;
    const float toTopOrBottom = way.y > 0 ? field.max.y - from.y : from.y - field.min.y;
    // The distance along the arrow's way to the nearer edge. From the centre of a 400 by 200
    // field, angle 0 gives 200 and angle 90 gives 100. A way almost parallel to an edge would
    // divide by nearly zero, so that side counts as `kArrowStart`.
    const float toEdge = std::min(std::fabs(way.x) > 0.01f ? toSide / std::fabs(way.x) : kArrowStart,
                                  std::fabs(way.y) > 0.01f ? toTopOrBottom / std::fabs(way.y) : kArrowStart);
    // The lower bound, 58 + 12 = 70, keeps the start farther out than the hero, so the arrow flies
    // inwards even in a tiny field. A distance of 200 to the edge starts it at 212.
    m_ArrowStart = std::clamp(toEdge + kBeyondEdge, kArrowAtHero + kBeyondEdge, kArrowStart);
    m_Tip->SetLocalPosition(from + way * std::max(toEdge - kWarningInset, kArrowAtHero));
}

void MOBAHandle_UltGame::SetArrowPos(float toEnter01) {
    PlaceForAngle();
    // The model's amount runs a little past 1 in its last step; the clamp holds the arrow at the
    // hero.
    const float t = std::clamp(toEnter01, 0.0f, 1.0f);
    m_Arrow->SetAnchoredPosition({m_ArrowStart - (m_ArrowStart - kArrowAtHero) * t, 0});
}

void MOBAHandle_UltGame::SetArrowThoughtPos(float thoughtAmount, float maxAmount) {
    const float t = std::clamp(thoughtAmount, 0.0f, 1.0f);
    // With a `maxAmount` of 2, half way through puts the arrow at 58 - 182 * 2 * 0.5 = -124,
    // beyond the hero on the other side.
    m_Arrow->SetAnchoredPosition({kArrowAtHero - kThroughLength * maxAmount * t, 0});
}

void MOBAHandle_UltGame::SetHeroHitUpdate(bool isHit) {
    if (m_HasHitHero)
        return;
    // Set for a dodge as well as a hit: it means that the arrow has been judged.
    m_HasHitHero = true;
    MAudioManager::Instance().PlaySound("SoundEffect_ArrowAttack");
    if (isHit) {
        m_Frost->SetActive(true);
        m_Frost->SetScale(0.3f);
        Tweens::Scale(*m_Frost, 1, 0.2f);
        PlayLook(m_Hero, "Sulk");
        StartRoutine(FreezeHero());
    } else {
        Tweens::PunchScale(*m_Gold, Vec2(0.25f), 0.4f);
        PlayLook(m_Hero, "Cheer");
    }
}

Routine MOBAHandle_UltGame::FreezeHero() {
    // Lets the "Sulk" look play for a moment before it is frozen; `Init` thaws the hero for the
    // next game.
    co_await WaitSeconds(0.3f);
    FreezeLook(m_Hero, true);
}

void MOBAHandle_UltGame::SetHeroGold(float seconds) {
    MAudioManager::Instance().PlaySound("SoundEffect_BulletProof");
    m_Gold->SetActive(true);
    m_Gold->SetScale(0.5f);
    Tweens::Scale(*m_Gold, 1, 0.1f);
    StartRoutine(EndStasis(seconds));
}

Routine MOBAHandle_UltGame::EndStasis(float seconds) {
    co_await WaitSeconds(seconds);
    // After a dodge the gold stays on through the cheer. It goes when the arrow is still to come,
    // or when frost shows that the hero was hit.
    if (!m_HasHitHero || m_Frost->IsActive())
        m_Gold->SetActive(false);
    // The stasis is over and the arrow still to come: the game's one press is spent, and the player is told.
    if (!m_HasHitHero)
        m_Hint->SetTextId(TextId(kEarlyText));
}

void MOBAHandle_UltGame::SetHideHandle() {
    HidePlayerHandles(m_PlayerHandle);
}

void MOBAHandle_UltGame::PlayTip(bool isOn) {
    PlaceForAngle();
    // The controller calls this in its running ticks, so an unchanged state must not restart the
    // blinking.
    if (m_TipIsOn == isOn)
        return;
    m_TipIsOn = isOn;
    if (isOn)
        m_Tip->SetActive(true);
    // The node is switched on before this and off after it, so it is active while either state is
    // set.
    if (const Ref<Animator> animator = m_Tip->Get<Animator>())
        animator->Play(isOn ? kTipOn : kTipOff, 0, 0);
    if (!isOn)
        m_Tip->SetActive(false);
}

} // namespace quorin
