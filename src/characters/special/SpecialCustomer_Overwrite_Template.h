#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;
class SpecialCustomerNode;

/// The script that one kind of special customer follows.
class ISpecialCustomerBehaviour {
public:
    virtual ~ISpecialCustomerBehaviour() = default;
    /// The row of the customer table that it serves.
    virtual std::string ID() const = 0;
    virtual void Born(const Ref<SpecialCustomerNode>& node) = 0;
};

/// What all roles share: taking hits, leaving, and last words. Each node has a role object of its own.
class SpecialCustomer_Overwrite_Template : public Object, public ISpecialCustomerBehaviour {
public:
    void Born(const Ref<SpecialCustomerNode>& node) final;

    /// Empty until he is born.
    const Ref<SpecialCustomerNode>& SpCustomer() const { return SpCustomer_; }
    /// Whether the security guard should go after him.
    virtual bool isBadGuy() const { return false; }
    /// True from the moment that he turns to go, while he is still walking out.
    bool HasExit() const { return HasExit_; }
    /// One hit, from the player or the guard. The last one sends him away.
    void SetExpelPerson();

protected:
    virtual void OnBorn() = 0;
    /// Stops his routines and sends him to the door. An override calls it first.
    virtual void SetExit();
    /// The same, for a visitor who goes his own way: it does not count as being sent off.
    void SendToDoor();

    /// Runs on the node, until he leaves.
    void Run(Routine routine);
    void SetShakeEffect() const;
    void ShowExitBubble() const;
    Animator& SkinAnimator() const;
    /// Whether the player can see the hall. The roles' clocks stand still while he cannot.
    static bool WaitPlayerEnterHall();

    Ref<SpecialCustomerNode> SpCustomer_;
    int _maxHP = 1;
    int _hp = 1;
    /// He leaves of his own accord, which chooses his last words.
    bool isInitiativeExit = false;

private:
    bool HasExit_ = false;
    std::vector<RoutineHandle> m_Routines;
};

} // namespace quorin
