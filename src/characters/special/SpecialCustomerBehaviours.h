#pragma once

#include "engine/animation/StateScript.h"
#include "engine/scene/Routine.h"

namespace quorin {

class SpecialCustomerNode;

/// Hands the node to its role, which runs the visit from then on.
class SpecialCustomerBehaviour_Born : public StateScript {
    void OnEnter(Animator& animator) override;
};

/// Walks him out of the hall and destroys him at the door.
class SpecialCustomerBehaviour_Exit : public StateScript {
    void OnEnter(Animator& animator) override;
};

} // namespace quorin
