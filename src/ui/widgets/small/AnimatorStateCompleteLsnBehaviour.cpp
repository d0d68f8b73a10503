#include "ui/widgets/small/AnimatorStateCompleteLsnBehaviour.h"

namespace quorin {

REGISTER_STATE_SCRIPT(AnimatorStateCompleteLsnBehaviour)

void AnimatorStateCompleteLsnBehaviour::OnEnter(Animator& animator) {
    isEnter = true;
    // Emptied first, so that a listener can sign up for the next time.
    std::exchange(onStart, {})(animator);
}

void AnimatorStateCompleteLsnBehaviour::OnExit(Animator& animator) {
    if (isEnter)
        std::exchange(onExit, {})(animator);
}

} // namespace quorin
