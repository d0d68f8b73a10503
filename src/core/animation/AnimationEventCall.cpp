#include "core/animation/AnimationEventCall.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(AnimationEventCall)

void AnimationEventCall::EventCallClipNameArg(const std::string& state) const {
    m_Animator->Play(state, 0, 0);
    OnCall();
}

void AnimationEventCall::OnCreate() {
    // The animator that raises the events need not be the one that they steer.
    const Ref<Animator> own = GetNode().Get<Animator>();
    (own ? own : m_Animator)->EventRaised.Add(this, &AnimationEventCall::OnAnimationEvent);
}

void AnimationEventCall::OnAnimationEvent(const std::string& name, const std::string& argument) const {
    if (name == "EventCall")
        EventCall();
    else if (name == "EventCallClipNameArg")
        EventCallClipNameArg(argument);
}

} // namespace quorin
