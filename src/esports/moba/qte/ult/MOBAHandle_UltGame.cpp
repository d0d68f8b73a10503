#include "esports/moba/qte/ult/MOBAHandle_UltGame.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"
#include "esports/moba/qte/games/QteViewTools.h"
#include "ui/buttons/UIButton.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(MOBAHandle_UltGame)

void MOBAHandle_UltGame::Init(const MOBAQTEInitArgs& args, int arrowAngle, Callback<> click) {
    DisInit();
    onClick = std::move(click);
    m_Background->InitBackground(args);
    PlayLook(m_Hero, "Idle");
    FreezeLook(m_Hero, false);
    m_Button->onClick.Add(this, &MOBAHandle_UltGame::OnClickButton);
    m_SkillText->SetText(
        Format(ToLanguage("UI_MOBAQTE_UltGame_Skill_Format1"), Format("{0:.2f}", args.releaseDegree01)));
    m_ButtonInCD->SetActive(false);
    m_Gold->SetActive(false);
    m_Frost->SetActive(false);
    m_Tip->SetActive(false);
    m_TipIsOn = false;
    m_HasHitHero = false;
    ToggleArrowVisible(true);
    SetArrowAngle(static_cast<float>(arrowAngle));
    SetArrowPos(0);
}

void MOBAHandle_UltGame::DisInit() {
    m_Button->onClick.Remove(this, &MOBAHandle_UltGame::OnClickButton);
}

void MOBAHandle_UltGame::OnDisable() {
    DisInit();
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

void MOBAHandle_UltGame::SetArrowAngle(float angle) {
    m_ArrowRand->SetRotation(angle);
    // The warning sits where the arrow will come in, kept inside the field.
    const float radians = angle * 3.14159265f / 180;
    const Vec2 way(std::cos(radians), std::sin(radians));
    const float reach = std::min(kArrowStart * 0.5f, 96 / std::max(std::fabs(way.y), 0.35f));
    m_Tip->SetLocalPosition(Vec2(m_ArrowRand->GetLocalPosition()) + way * std::min(reach, 200.0f));
}

void MOBAHandle_UltGame::SetArrowPos(float toEnter01) {
    const float t = std::clamp(toEnter01, 0.0f, 1.0f);
    m_Arrow->SetAnchoredPosition({kArrowStart - (kArrowStart - kArrowAtHero) * t, 0});
}

void MOBAHandle_UltGame::SetArrowThoughtPos(float thoughtAmount, float maxAmount) {
    const float t = std::clamp(thoughtAmount, 0.0f, 1.0f);
    m_Arrow->SetAnchoredPosition({kArrowAtHero - kThroughLength * maxAmount * t, 0});
}

void MOBAHandle_UltGame::SetHeroHitUpdate(bool isHit) {
    if (m_HasHitHero)
        return;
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
    if (!m_HasHitHero || m_Frost->IsActive())
        m_Gold->SetActive(false);
}

void MOBAHandle_UltGame::SetHideHandle() {
    HidePlayerHandles(m_PlayerHandle);
}

void MOBAHandle_UltGame::PlayTip(bool isOn) {
    if (m_TipIsOn == isOn)
        return;
    m_TipIsOn = isOn;
    m_Tip->SetActive(isOn);
}

} // namespace quorin
