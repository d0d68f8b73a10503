#pragma once

#include "characters/visit/CustomerBehaviour_Base.h"

namespace quorin {

/// Someone who drops in by himself only wants a bite or a drink: the PCs are filled by publicity.
class CustomerBehaviour_AutoEnterConside : public CustomerBehaviour_Base {
    void Begin() override;
};

/// Leaves the customer to the counter, which queues him and finds him a seat.
class CustomerBehaviour_GotoBarCounter : public CustomerBehaviour_Base {
    void Begin() override;
    void OnExit(Animator&) override { m_Chat.Stop(); }

    void OnCounterDone(bool wasServed);
    Routine ChatWhileWaiting();

    RoutineHandle m_Chat;
};

/// Port: the bar of the VIP room, which looks after a guest from the hall until he leaves.
class VipReception {
public:
    virtual ~VipReception() = default;
    /// False when the room has no bar to receive him.
    virtual bool Receive(CustomerNode& guest) = 0;
};

/// Hands the customer to the bar of the VIP room, which finds him a device.
class CustomerBehaviour_GotoVIPRoom : public CustomerBehaviour_Base {
    void Begin() override;
};

/// Held while he plays on a device of the VIP room. The device does the work, and ends it.
class CustomerBehaviour_UseVipConsume : public CustomerBehaviour_Base {
    void Begin() override {}
};

/// A last look round.
class CustomerBehaviour_Wander : public CustomerBehaviour_Base {
    void Begin() override { m_Stroll = m_Customer->StartRoutine(Stroll()); }
    void OnExit(Animator&) override { m_Stroll.Stop(); }

    Routine Stroll();

    RoutineHandle m_Stroll;
};

class CustomerBehaviour_ExitHall : public CustomerBehaviour_Base {
    void Begin() override { m_Customer->StartRoutine(WalkOut()); }

    Routine WalkOut();
};

} // namespace quorin
