#pragma once

#include "engine/animation/StateScript.h"
#include "engine/base/Signal.h"

namespace quorin {

using AnimatorStateCompleteLsnBehaviourEvent = Signal<Animator&>;

/// Tells when its state is entered and left. Each listener is told once.
class AnimatorStateCompleteLsnBehaviour : public StateScript {
public:
    void OnEnter(Animator& animator) override;
    void OnExit(Animator& animator) override;

    AnimatorStateCompleteLsnBehaviourEvent onStart;
    AnimatorStateCompleteLsnBehaviourEvent onExit;
    bool isEnter = false;
};

} // namespace quorin
