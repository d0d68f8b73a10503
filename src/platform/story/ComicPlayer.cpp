/*
 * Plays the comic's panels in order as the act's routine, timing each by its animator state and
 * pausing for a tap where the panel asks for one.
 */
#include "platform/story/ComicPlayer.h"

#include "core/audio/MAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(ComicPlayer)

Routine ComicPlayer::Perform() {
    for (const ComicPlayerInfo& panel : m_ComicInfos) {
        m_Animator->Play(panel.stateName, 0, 0);
        MAudioManager::Instance().PlaySound("SoundEffect_ComicPanel", kStoryBundle);
        // The state changes later in the frame, and only then is its length known.
        co_await WaitEndOfFrame();
        co_await WaitSeconds(m_Animator->GetStateSeconds());
        if (panel.needClickNext)
            co_await WaitForTap();
    }
}

Routine ComicPlayer::WaitForTap() {
    // Cleared for each wait, as an earlier panel's tap left it true. The handler is attached only
    // for the wait, so taps while a panel plays do not count.
    m_WasTapped = false;
    m_Animator->SetBool(c_ClickHint, true);
    m_ClickTrigger->onClick.Add(this, [this] { m_WasTapped = true; });
    co_await WaitUntil([this] { return m_WasTapped; });
    m_ClickTrigger->onClick.RemoveAllOf(this);
    m_Animator->SetBool(c_ClickHint, false);
}

} // namespace quorin
