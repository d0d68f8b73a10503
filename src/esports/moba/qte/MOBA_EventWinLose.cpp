/*
 * Runs the banner that shows a quick-time game's result and waits for a click. `PlayResultAnim`
 * resets the click flags and starts the `Banner` routine, which opens the gate for clicks, waits
 * until `OnPressAnywhere` records one, and reports `MakeSure` and later `Complete` to the stored
 * callback.
 */
#include "esports/moba/qte/MOBA_EventWinLose.h"

#include "core/audio/MAudioManager.h"
#include "core/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/moba/factory/MOBAFactory.h"

namespace quorin {

REGISTER_COMPONENT(MOBA_EventWinLose)

void MOBA_EventWinLose::OnEnable() {
    InputManager::Instance().onClick.Add(this, &MOBA_EventWinLose::OnPressAnywhere);
}

void MOBA_EventWinLose::OnDisable() {
    InputManager::Instance().onClick.Remove(this, &MOBA_EventWinLose::OnPressAnywhere);
}

void MOBA_EventWinLose::PlayResultAnim(bool isWin, MOBARuneEnum runeType,
                                       Callback<AnimState> onStateChanged_) {
    m_IsWin = isWin;
    onStateChanged = std::move(onStateChanged_);
    m_Text->SetText(MOBAFactory::GetQTEWords3(runeType, isWin));
    m_HasClick = false;
    m_IsReadyToClick = false;
    if (m_Animaotr && m_Animaotr->IsActiveAndEnabled())
        m_Animaotr->Play("MOBA_EventWinLose_Idle", 0, 0);
    MSetState(isWin ? AinmParams::Win : AinmParams::Lose);
    // A routine left from an earlier call would share the flags and report a second time.
    m_Banner.Stop();
    m_Banner = StartRoutine(Banner());
}

void MOBA_EventWinLose::OnPressAnywhere() {
    // Clicks in the first second are dropped, not saved up, so a tap left over from the game can't
    // dismiss the banner.
    if (m_IsReadyToClick)
        m_HasClick = true;
}

void MOBA_EventWinLose::MSetState(AinmParams parameter) {
    if (m_Animaotr)
        m_Animaotr->SetBool(EnumName(parameter), true);
}

Routine MOBA_EventWinLose::Banner() {
    co_await WaitSeconds(kReadySeconds);
    m_IsReadyToClick = true;
    co_await WaitUntil([this] { return m_HasClick; });
    // Called through a copy, since a handler that calls `PlayResultAnim` would overwrite the
    // member while it runs.
    Callback<AnimState> report = onStateChanged;
    report(AnimState::MakeSure);
    MAudioManager::Instance().PlaySound(m_IsWin ? "SoundEffect_MiniGames_Victory" : "SoundEffect_GameFail");
    MSetState(m_IsWin ? AinmParams::Winpress : AinmParams::Losepress);
    co_await WaitSeconds(m_IsWin ? kAfterWinSeconds : kAfterLoseSeconds);
    report = onStateChanged;
    report(AnimState::Complete);
}

} // namespace quorin
