/*
 * Covers the screen in three ways: a styled transition taken from m_Settings, a loading cover that
 * lasts from Play to Hide, and a plain fade. The first two run as routines over several frames and
 * share m_BlockClick, which they switch on at the start and off again when uncovering; the plain
 * fade leaves it alone. The styled Play is built on PlayUntilLoaded, which reports each state to
 * its callback and waits for the answer to reach 1.
 */
#include "ui/views/TransitionTool.h"

#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/LoadingProgressBar.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(TransitionTool)

namespace {

constexpr float kPlainFadeSeconds = 0.6f;
/// How long the loading cover stays over the ready screen, and how long it then takes to fade.
constexpr float kLoadingLingerSeconds = 0.5f;
constexpr float kLoadingFadeSeconds = 0.3f;

/// A popup has come up under the loading cover, which must not hide it.
bool PopupUnderCover() {
    return PopManager::Instance().HasPopOpenning();
}

/// Until when to wait, unless a popup comes up first.
bool WaitingUntil(double time) {
    return FrameClock::Instance().Time() < time && !PopupUnderCover();
}

} // namespace

TransitionTool& TransitionTool::Instance() {
    return UIManager::Instance().GetTransitionTool();
}

void TransitionTool::Play(TransitionType style, Callback<> onFadeOutStart) {
    if (style == TransitionType::Null) {
        onFadeOutStart();
        return;
    }
    PlayUntilLoaded(style, [onFadeOutStart](TransitionState state) {
        // Whatever goes wrong in the switch, the screen must be uncovered again.
        if (state == TransitionState::FadeOutStart)
            Guarded("a scene switch", onFadeOutStart);
        // Counts as fully loaded, so the wait in PlayStyle ends at its first check and the cover
        // lasts only as long as the style's own times.
        return 1.f;
    });
}

void TransitionTool::PlayUntilLoaded(TransitionType style, UpdateState updateState) {
    // If the style is Null or has no setting, an error is logged, no routine starts and
    // updateState is never called.
    const auto setting = std::ranges::find(m_Settings, style, &TransitionStyleSetting::style);
    if (style == TransitionType::Null)
        LLog::e("", "TransitionTool.Play() Error : 使用的Play 重载，fadeStyleType不应为Null ");
    else if (setting == m_Settings.end())
        LLog::e("", Format("未能发现 {} 类型的转场特效", style));
    else
        StartRoutine(PlayStyle(*setting, std::move(updateState)));
}

// Both parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
Routine TransitionTool::PlayStyle(TransitionStyleSetting setting, UpdateState updateState) {
    updateState(TransitionState::FadeInStart);
    m_BlockClick->SetActive(true);
    setting.animator->PlayFromStart(setting.fadeInStateName);
    co_await WaitSeconds(setting.fadeInTime);

    updateState(TransitionState::FadeInComplete);
    co_await WaitFrame();
    // Only the answers to this state count; those to the others are ignored. With the default
    // times of 0.5, 0 and 0.5 seconds, and an answer of 1 at once, the whole transition takes
    // about one second plus the single frames waited.
    co_await WaitUntil([&] { return updateState(TransitionState::WaitFadeOutUpdate) >= 1; });
    co_await WaitSeconds(setting.forceMinWaitUpdate);

    // Reported while the screen is still covered, one frame before the fade-out animation starts,
    // so a scene switch made here happens behind the cover.
    updateState(TransitionState::FadeOutStart);
    co_await WaitFrame();
    setting.animator->PlayFromStart(setting.fadeOutStateName);
    co_await WaitSeconds(setting.fadeOutTime);

    updateState(TransitionState::FadeOutComplete);
    m_BlockClick->SetActive(false);
}

void TransitionTool::Play(Callback<> onFadeIn, bool isShowProgressBar) {
    StartRoutine(CoverForLoading(std::move(onFadeIn)));
    if (isShowProgressBar)
        RunProgress();
    else
        m_ProgressBar->SetActive(false);
}

Routine TransitionTool::CoverForLoading(Callback<> onFadeIn) {
    m_BlockClick->SetActive(true);
    // Stays false for the second that the fade-in is given, and turns true just before onFadeIn
    // runs, so the callback already sees it set.
    isFadeInOk = false;
    m_Animator->PlayFromStart("FadeIn");
    co_await WaitSeconds(1);
    isFadeInOk = true;
    onFadeIn();
}

void TransitionTool::Hide(Callback<> onFadeOut) {
    StartRoutine(UncoverAfterLoading(std::move(onFadeOut)));
}

Routine TransitionTool::UncoverAfterLoading(Callback<> onFadeOut) {
    // The cover lingers a moment and fades, but a popup that comes up under it is shown at once.
    const auto uncoverAtOnce = [this] { m_Animator->Play("FadeOut", Animator::kAnyLayer, 1); };
    // If Hide is called at 10.0 s, the cover lingers until 10.5. A popup at 10.2 drops it right
    // then, but the taps and onFadeOut still wait for 10.5. Without a popup the fade starts at
    // 10.5 and is watched until 10.8, so that a popup in that time can still cut it short.
    const double fadeAt = FrameClock::Instance().Time() + kLoadingLingerSeconds;
    co_await WaitWhile([fadeAt] { return WaitingUntil(fadeAt); });
    const bool dropped = PopupUnderCover();
    if (dropped)
        uncoverAtOnce();
    co_await WaitWhile([fadeAt] { return FrameClock::Instance().Time() < fadeAt; });
    if (!dropped)
        m_Animator->PlayFromStart("FadeOut");
    // Taps are let through and the caller is told when the fade starts, not when it has ended.
    m_BlockClick->SetActive(false);
    onFadeOut();
    if (dropped)
        co_return;
    const double goneAt = FrameClock::Instance().Time() + kLoadingFadeSeconds;
    co_await WaitWhile([goneAt] { return WaitingUntil(goneAt); });
    if (PopupUnderCover())
        uncoverAtOnce();
}

void TransitionTool::SetLoadText(std::string_view text) {
    m_ProgressBar->SetText(text);
}

void TransitionTool::RunProgress() {
    m_ProgressBar->SetActive(true);
    // Stops an earlier creep, so that two routines never move the bar against each other.
    m_Creeping.Stop();
    m_Creeping = StartRoutine(Creep());
}

Routine TransitionTool::Creep() {
    constexpr float kPerSecond = 0.4f;
    constexpr float kLimit = 0.9f;
    for (float value = 0; value < kLimit; co_await WaitFrame()) {
        // Filling to 0.9 at 0.4 a second takes about 2.25 seconds. The limit is tested before the
        // step, so the last one may pass it a little: 0.89 and a frame of 0.05 s give 0.91.
        value += FrameClock::Instance().DeltaTime() * kPerSecond;
        m_ProgressBar->SetValue(value);
    }
}

void TransitionTool::PlayNoraml(Callback<> onCovered) {
    plainFadeImage->GetNode().SetActive(true);
    plainFadeImage->SetAlpha(0);
    Tweens::Fade(*plainFadeImage, 1, kPlainFadeSeconds).OnComplete(std::move(onCovered));
}

void TransitionTool::HideNoraml(Callback<> onUncovered) {
    Tweens::Fade(*plainFadeImage, 0, kPlainFadeSeconds).OnComplete(std::move(onUncovered));
}

} // namespace quorin
