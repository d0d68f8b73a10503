#pragma once

#include "characters/customers/CustomerNode.h"
#include "engine/animation/StateScript.h"

namespace quorin {

/// One stage of a customer's visit. Its routines run on the customer, and so end with him.
class CustomerBehaviour_Base : public StateScript {
protected:
    virtual void Begin() = 0;

    Ref<CustomerNode> m_Customer;

private:
    void OnEnter(Animator& animator) final;
};

} // namespace quorin
