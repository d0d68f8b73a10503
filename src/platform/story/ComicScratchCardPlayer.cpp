/*
 * Runs two routines at once: Perform waits for the surface's completion signal and then
 * celebrates, while HintUntilRubbed shows a hint to an idle player.
 */
#include "platform/story/ComicScratchCardPlayer.h"

#include "core/audio/MAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "platform/story/ScratchSurface.h"

namespace quorin {

REGISTER_COMPONENT(ComicScratchCardPlayer)

Routine ComicScratchCardPlayer::Perform() {
    constexpr float kCelebrationSeconds = 3;
    StartRoutine(HintUntilRubbed());
    // The signal can come again with later checks, so the handler only sets a flag, and repeats
    // change nothing.
    m_Easer->m_CompleteCall.Add(this, [this] { m_IsRubbedOpen = true; });
    co_await WaitUntil([this] { return m_IsRubbedOpen; });
    m_Animator->SetBool(c_Easer, true);
    MAudioManager::Instance().PlaySound("SoundEffect_Jackpot", kStoryBundle);
    co_await WaitSeconds(kCelebrationSeconds);
}

Routine ComicScratchCardPlayer::HintUntilRubbed() {
    constexpr float kHintDelay = 3;
    constexpr float kUntouchedShare = 0.9f;
    // Before the first check the share counts as 1, untouched. It moves only with the surface's
    // checks, so the hint can outlast the first rub.
    const auto isRubbed = [this] { return m_Easer->GetAlphaPercent().value_or(1) < kUntouchedShare; };
    for (float waited = 0; !isRubbed(); waited += App::Get<FrameClock>().DeltaTime()) {
        m_Animator->SetBool(c_ClickHint, waited >= kHintDelay);
        co_await WaitFrame();
    }
    m_Animator->SetBool(c_ClickHint, false);
}

} // namespace quorin
