/*
 * Sets a pin's horizontal anchors from a progress value and switches its effect between the idle,
 * start and loop states, with Flare timing the change from one to the next.
 */
#include "esports/moba/map/MOBATeamThumbtack.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(MOBATeamThumbtack)

void MOBATeamThumbtack::SetProgress(float value) {
    Process_ = std::clamp(value, 0.0f, 1.0f);
    Node& anchor = Anchor_ ? *Anchor_ : GetNode();
    Rect anchors = anchor.GetAnchors();
    // Equal anchors hold the pin at one fraction: 0.25 gives a quarter, and 1.7 is clamped to 1.
    // The x offset is zeroed below so that it adds nothing to that, while y is kept.
    anchors.min.x = Process_;
    anchors.max.x = Process_;
    anchor.SetAnchors(anchors);
    anchor.SetAnchoredPosition({0, anchor.GetAnchoredPosition().y});
}

void MOBATeamThumbtack::SetAccel() {
    m_Flare.Stop();
    // A routine runs only on a node that is shown; a hidden pin burns at once when it shows again.
    if (!IsActiveAndEnabled()) {
        PlayEffect(kEffectLoop);
        return;
    }
    m_Flare = StartRoutine(Flare());
}

void MOBATeamThumbtack::SetCanceAccel() {
    // A flare still waiting would otherwise go on to its start or loop state after idle is set.
    m_Flare.Stop();
    PlayEffect(kEffectIdle);
}

Routine MOBATeamThumbtack::Flare() {
    PlayEffect(kEffectIdle);
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    PlayEffect(kEffectStart);
    co_await WaitSeconds(kStartSeconds);
    PlayEffect(kEffectLoop);
}

void MOBATeamThumbtack::PlayEffect(std::string_view state) {
    if (m_AccelEffect && m_AccelEffect->HasState(state))
        m_AccelEffect->Play(state, 0, 0);
}

} // namespace quorin
