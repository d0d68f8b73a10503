/*
 * Writes the configured lists to the animator in a fixed order, with triggers last, so that the
 * other values are already set when a trigger is raised.
 */
#include "core/animation/AnimBehavior_SetValuesOnEnterState.h"

#include "engine/animation/Animator.h"

namespace quorin {

REGISTER_STATE_SCRIPT(AnimBehavior_SetValuesOnEnterState)

void AnimBehavior_SetValuesOnEnterState::SetValues(Animator& animator) const {
    for (const auto& [name, value] : setBoolValues)
        animator.SetBool(name, value);
    for (const auto& [name, value] : setFloatValues)
        animator.SetFloat(name, value);
    for (const auto& [name, value] : setIntValues)
        animator.SetInteger(name, value);
    for (const auto& [name] : setTriggerValues)
        animator.SetTrigger(name);
}

} // namespace quorin
