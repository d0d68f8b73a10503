/*
 * Runs a hold-to-speed-up button with two routines that start whenever it is enabled. One looks at
 * the button at the end of each frame, takes points from the saved stock and sets the time scale,
 * the sound and the animators to match; the other lets the ring trail the stock. They meet in
 * SucUserThisTime_, which sets how often the ring is redrawn and tells OnDisable whether there is
 * a speed-up to undo.
 */
#include "screens/offers/FuncButton_Accel.h"

#include "config/settings/GameSettings.h"
#include "core/audio/MAudioManager.h"
#include "core/text/Conversions.h"
#include "core/timers/GameAccel.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "save/GameDataManager.h"
#include "save/records/hall/GameAccelUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(FuncButton_Accel)

namespace {

void OfferSpeedPoints() {
    // A held button and a click can both ask for the offer in one press, so a popup that is
    // already open is left alone.
    if (!PopManager::Instance().IsOpening(PopName::Pop_AddAccel))
        PopManager::Instance().Open(PopName::Pop_AddAccel);
}

} // namespace

void FuncButton_Accel::OnClickButton() {
    if (GameDataManager::GameAccelUserData().CurrentValue <= 0)
        OfferSpeedPoints();
}

void FuncButton_Accel::OnEnable() {
    FuncButton::OnEnable();
    StartRoutine(FollowStock());
    StartRoutine(WatchPress());
}

void FuncButton_Accel::OnDisable() {
    FuncButton::OnDisable();
    // Nothing else would ever slow the cafe down again.
    if (std::exchange(SucUserThisTime_, false) && !App::IsShuttingDown())
        GameAccel::SetTimeScale(1);
}

Routine FuncButton_Accel::FollowStock() {
    constexpr float kShareOfTheWay = 0.2f;
    constexpr float kIdleInterval = 0.05f;
    float shown = GameDataManager::GameAccelUserData().CurrentValue;
    while (true) {
        const GameAccelUserData& stock = GameDataManager::GameAccelUserData();
        // Each step covers a fifth of the gap: with the stock at 5, a shown 10 becomes 9, then
        // 8.2. The clamp below keeps an overdrawn stock at the end of the clip.
        shown = std::lerp(shown, stock.CurrentValue, kShareOfTheWay);
        Animator_->Play("RingAnimation", 0, std::clamp(1 - shown / stock.RecoverMax, 0.0f, 1.0f));
        co_await WaitSeconds(SucUserThisTime_ ? 0 : kIdleInterval);
    }
}

Routine FuncButton_Accel::WatchPress() {
    while (true) {
        co_await WaitEndOfFrame();
        UpdatePress();
    }
}

void FuncButton_Accel::UpdatePress() {
    float& points = GameDataManager::GameAccelUserData().CurrentValue;
    const bool isHeld = GetButton().IsDown();
    if (!isHeld)
        m_HasPopAccel = false;

    const bool wantsSpeed = isHeld && !m_HasPopAccel;
    const bool isUsing = wantsSpeed && points > 0;
    ToggleSound(isUsing);
    SetIsUsing(isUsing);
    GameAccel::SetTimeScale(isUsing ? ToFloat(GameDataManager::GameSetting().GameAccelRate) : 1);

    if (isUsing) {
        points -= FrameClock::kFixedStepSeconds;
    } else if (wantsSpeed) {
        // Latched until the button is let go: points refilled during the same press are not spent,
        // and the offer does not come back every frame.
        m_HasPopAccel = true;
        OfferSpeedPoints();
    }
}

void FuncButton_Accel::SetIsUsing(bool isUsing) {
    if (std::exchange(SucUserThisTime_, isUsing) == isUsing)
        return;
    Animator_->SetBool("IsUsing", isUsing);
    Animator2_->SetBool("IsUsing", isUsing);
}

void FuncButton_Accel::ToggleSound(bool play) {
    if (std::exchange(m_IsPlayingSound, play) == play)
        return;
    // Saved as a speed-up starts and ends, not per frame. The frame that ends it takes no points,
    // so this save holds all that were used.
    GameDataManager::GameAccelUserData().SaveData();
    MAudioManager::Instance().PlaySound(play ? "SoundEffect_SpeedUP_Start" : "SoundEffect_SpeedUP_End");
}

} // namespace quorin
