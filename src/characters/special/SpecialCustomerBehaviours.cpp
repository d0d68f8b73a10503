/*
 * Connects two states of the visitor's state machine to his node: entering the born state starts
 * his role, and entering the exit state sends him out. A node without the component is left alone
 * in both.
 */
#include "characters/special/SpecialCustomerBehaviours.h"

#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace quorin {

REGISTER_STATE_SCRIPT(SpecialCustomerBehaviour_Born)
REGISTER_STATE_SCRIPT(SpecialCustomerBehaviour_Exit)

void SpecialCustomerBehaviour_Born::OnEnter(Animator& animator) {
    const auto visitor = animator.GetNode().Get<SpecialCustomerNode>();
    if (visitor && visitor->BehaviourImplement())
        visitor->BehaviourImplement()->Born(visitor);
}

void SpecialCustomerBehaviour_Exit::OnEnter(Animator& animator) {
    const auto visitor = animator.GetNode().Get<SpecialCustomerNode>();
    if (!visitor)
        return;
    // The skin's animator is optional, and he walks out without it too.
    if (const auto skin = visitor->RoleTransAnimator())
        skin->Play("Idle");
    visitor->WalkOut();
}

} // namespace quorin
