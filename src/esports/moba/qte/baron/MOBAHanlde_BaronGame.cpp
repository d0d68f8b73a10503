/*
 * Shows the smite game and passes on presses of its button, but decides nothing about the outcome.
 * `Init` must come first, as it hides the effects, stores the click callback and places the
 * smite's mark. After that the caller pushes health through `SetHPAmount`, which only stores it
 * for `OnUpdate` to draw, and plays the smite and the ending through the other methods.
 */
#include "esports/moba/qte/baron/MOBAHanlde_BaronGame.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"
#include "esports/moba/qte/baron/BaronGameHPBar.h"
#include "esports/moba/qte/games/QtePress.h"
#include "esports/moba/qte/games/QteViewTools.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(MOBAHanlde_BaronGame)

namespace {

constexpr float kFullHealth = 10000;
constexpr float kTokenPopSeconds = 0.25f;
constexpr float kTokenPulse = 1.12f;
constexpr float kTokenPulseSeconds = 0.5f;

} // namespace

void MOBAHanlde_BaronGame::Init(const MOBAQTEInitArgs& args, float disciplinaryPercent100, Callback<> click) {
    // A view serves one game: the flag is never cleared, and a second call is logged and ignored,
    // its callback included.
    if (m_Inited) {
        LLog::e("MOBA", "QTE重复初始化");
        return;
    }
    m_Inited = true;
    onClick = std::move(click);
    m_BaronHasDead = false;
    m_EmblemAnim->GetNode().SetActive(false);
    m_EmblemAnim2->GetNode().SetActive(false);
    m_SkillGray->SetActive(false);
    m_Bolt->SetActive(false);
    m_BuffWin->SetActive(false);
    m_BuffFail->SetActive(false);
    m_DisciplinaryPercentText->SetText(
        Format(ToLanguage("UI_MOBAQTE_BaronGameDamage_Format1"), Format("{0:.0f}", disciplinaryPercent100)));
    m_Background->InitBackground(args);
    MTurnAttacks(true);
    // The jungler opens the fight with a strike that leaves its mark on the beast, pulsing until it falls.
    PlayLook(m_Jungler, "Attack");
    Tweens::KillAll(*m_Token);
    m_Token->SetActive(true);
    m_Token->SetScale(0.2f);
    Tweens::Scale(*m_Token, 1, kTokenPopSeconds).SetEase(Ease::OutBack);
    // The pop lasts 0.25 s and the pulse waits 0.5 s, so the two tweens never drive the scale at
    // the same time.
    Tweens::Scale(*m_Token, kTokenPulse, kTokenPulseSeconds)
        .SetDelay(kTokenPopSeconds * 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopMode::Yoyo);
    m_CurrentBaronHPPercent100 = 100;
    m_HPBar->Init();
    // The bar takes a share from 0 to 1, so 20 percent is passed as 0.2.
    m_HPBar->SetSmiteMark(disciplinaryPercent100 / 100);
}

void MOBAHanlde_BaronGame::OnEnable() {
    GameBase::OnEnable();
    // Taken off again in `OnDisable`, so that re-enabling the view doesn't make one press count
    // twice.
    QtePress::Of(m_HandleButton->GetNode()).onPress.Add(this, &MOBAHanlde_BaronGame::OnClickSmite);
}

void MOBAHanlde_BaronGame::OnDisable() {
    QtePress::Of(m_HandleButton->GetNode()).onPress.Remove(this, &MOBAHanlde_BaronGame::OnClickSmite);
    GameBase::OnDisable();
}

void MOBAHanlde_BaronGame::OnClickSmite() {
    if (onClick)
        onClick();
}

void MOBAHanlde_BaronGame::OnUpdate() {
    // Percent times 100 gives the bar's units: 37.5 becomes 3750 of 10000. A percent below zero is
    // clamped by the bar.
    m_HPBar->UpdateAmount(SaturatingCast<int>(m_CurrentBaronHPPercent100 * 100),
                          static_cast<int>(kFullHealth));
}

void MOBAHanlde_BaronGame::MTurnAttacks(bool isOn) {
    for (const Ref<Node>& attacker : m_Attackers)
        PlayLook(attacker, isOn ? "Punch" : "Idle");
}

void MOBAHanlde_BaronGame::SetHPAmount(float percent) {
    // Once health has reached zero later values are ignored, so the fall plays once and the beast
    // can't rise again.
    if (m_BaronHasDead)
        return;
    m_CurrentBaronHPPercent100 = percent;
    if (percent > 0)
        return;
    m_BaronHasDead = true;
    // The pulse loops forever and has to be ended by hand.
    Tweens::KillAll(*m_Token);
    m_Token->SetActive(false);
    // The beast sinks into the river.
    Tweens::Rotate(*m_Baron, -18, 0.6f);
    Tweens::Scale(*m_Baron, Vec2(1.1f, 0.4f), 0.6f);
    // The fade is optional: a baron node without an image of its own still turns and flattens.
    if (const Ref<Image> look = m_Baron->Get<Image>())
        Tweens::Fade(*look, 0.25f, 0.8f);
    MTurnAttacks(false);
}

void MOBAHanlde_BaronGame::SetDisciplinaryStart() {
    MAudioManager::Instance().PlaySound("SoundEffect_Pulishment");
    PlayLook(m_Jungler, "Attack");
    m_Bolt->SetActive(true);
    // The bolt starts at a fifth of its height and shoots to full size in 0.12 s.
    m_Bolt->SetScale(Vec2(1, 0.2f));
    Tweens::Scale(*m_Bolt, 1, 0.12f);
    Tweens::Shake(*m_Baron, 6, 0.4f);
    m_EmblemAnim2->GetNode().SetActive(true);
    m_EmblemAnim2->PlayFromStart("Qte_AnimSmite");
    m_SkillGray->SetActive(true);
}

void MOBAHanlde_BaronGame::SetDisciplinaryHit(bool willKillTarget) {
    // A smite that doesn't kill adds nothing here; the losing label comes from `PlayEnemyBuff`
    // when the game ends.
    if (!willKillTarget)
        return;
    m_EmblemAnim->GetNode().SetActive(true);
    m_EmblemAnim->PlayFromStart("Qte_Emblem");
    m_BuffWin->SetActive(true);
    PlayLook(m_Jungler, "Cheer");
}

void MOBAHanlde_BaronGame::PlayEnemyBuff() {
    m_BuffFail->SetActive(true);
    PlayLook(m_Jungler, "Sulk");
}

void MOBAHanlde_BaronGame::HideOutcome() {
    // Hides both labels, so the caller needn't know which side won.
    m_BuffWin->SetActive(false);
    m_BuffFail->SetActive(false);
}

void MOBAHanlde_BaronGame::SetHideHandle() {
    HidePlayerHandles(m_PlayerHandle);
}

} // namespace quorin
