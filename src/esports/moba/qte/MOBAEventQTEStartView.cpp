#include "esports/moba/qte/MOBAEventQTEStartView.h"

#include "core/audio/MAudioManager.h"
#include "core/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/moba/factory/MOBAFactory.h"

namespace quorin {

REGISTER_COMPONENT(MOBAEventQTEStartView)

namespace {

constexpr float kBeforeIdleSeconds = 0.2f;
constexpr float kBeforeStartSeconds = 0.2f;
constexpr float kStartSeconds = 2;
constexpr float kBeforeWordLoopSeconds = 1;

} // namespace

void MOBAEventQTEStartView::OnEnable() {
    InputManager::Instance().onPress.Add(this, &MOBAEventQTEStartView::OnPress);
}

void MOBAEventQTEStartView::OnDisable() {
    InputManager::Instance().onPress.Remove(this, &MOBAEventQTEStartView::OnPress);
}

void MOBAEventQTEStartView::OnPress(bool isDown) {
    if (isDown && m_WaitsForPress)
        m_Pressed = true;
}

void MOBAEventQTEStartView::Play(MOBARuneEnum runeType, Callback<AnimState> onChangeState) {
    if (m_IsPlaying)
        return;
    m_OnChangeState = std::move(onChangeState);
    m_IsPlaying = true;
    m_Words->SetSprite(MOBAFactory::GetQTEWords(runeType));
    m_Words2->SetText(MOBAFactory::GetQTEWords2(runeType));
    c.Stop();
    // The board itself stays active, so that the routine outlives the overlay's switching.
    c = StartRoutine(Intro());
}

void MOBAEventQTEStartView::SetBorad(const SpriteName& illustraction) {
    if (!illustraction.IsEmpty())
        m_Illustraction->SetSprite(illustraction);
}

void MOBAEventQTEStartView::Hide() {
    m_IsPlaying = false;
    m_WaitsForPress = false;
    c.Stop();
    m_HandleView->SetActive(false);
}

Routine MOBAEventQTEStartView::Intro() {
    m_HandleView->SetActive(true);
    co_await WaitSeconds(kBeforeIdleSeconds);
    MPlayAnim(AnimClip::MOBA_QTEevent_Idle);
    co_await WaitSeconds(kBeforeStartSeconds);
    MPlayAnim(AnimClip::MOBA_QTEevent_Start);
    MAudioManager::Instance().PlaySound("SoundEffect_MOBA_QTEevent_Enter");
    co_await WaitSeconds(kStartSeconds);
    Report(AnimState::ReadyToTurn);
    co_await WaitSeconds(kBeforeWordLoopSeconds);
    MPlayAnim(AnimClip::MOBA_QTEevent_WordLoop);
    // A press that began before the loop does not count: the player taps to start. A tap may go down and
    // up within one frame, so the press is heard rather than looked for.
    m_Pressed = false;
    m_WaitsForPress = true;
    co_await WaitUntil([this] { return m_Pressed; });
    m_WaitsForPress = false;
    Report(AnimState::EnterQTE);
    co_await WaitFrame();
    Report(AnimState::CountdownFinish);
    m_IsPlaying = false;
    m_HandleView->SetActive(false);
}

void MOBAEventQTEStartView::MPlayAnim(AnimClip clip) {
    if (m_Animator && m_Animator->IsActiveAndEnabled())
        m_Animator->Play(EnumName(clip), 0, 0);
}

void MOBAEventQTEStartView::Report(AnimState state) {
    // The handler may start another intro, which replaces the stored one.
    const Callback<AnimState> handler = m_OnChangeState;
    handler(state);
}

} // namespace quorin
