/*
 * Finds the customer on the animator's node when a stage is entered, and starts the stage only if
 * there is one.
 */
#include "characters/visit/CustomerBehaviour_Base.h"

#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace quorin {

void CustomerBehaviour_Base::OnEnter(Animator& animator) {
    m_Customer = animator.GetNode().Get<CustomerNode>();
    if (!m_Customer)
        return LLog::e("顾客", "顾客 get customerNode ==null");
    Begin();
}

} // namespace quorin
