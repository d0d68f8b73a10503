#pragma once

#include "engine/scene/Routine.h"
#include "hall/viproom/VIPRoomDecorateBase.h"

#include <string>

namespace quorin {

class Animator;
class CustomerNode;

/// A game device of the VIP room, for one guest at a time. The bar offers it a guest only while it is free,
/// and it takes him at once: walks him over, seats him, lets him play for the decoration's use time, stands
/// him up and lets him go.
///
/// The device's animator, if its template has one, shows "IsUsing" exactly while a guest plays.
class VIPRoomTVGameNode : public VIPRoomDecorateBase {
public:
    void UseDec(Ref<IDecUser> user, Callback<bool> useResult) override;
    bool GetIsUseableSiteNow() const override { return IsPurchased() && !IsPersonUse; }
    void PlayCustomerAnim(const std::string& animName) override;

protected:
    void OnAfterUpdateConfig() override;
    virtual Ref<Animator> GetDeviceAnimator() { return m_Animator; }
    /// Whether the guest takes his walking pose as he sits down, before the device's own.
    virtual bool SitsWithMovePose() const { return true; }
    virtual void OnStandUp(CustomerNode& /*customer*/) {}

    Ref<CustomerNode> m_CustomerNode;

private:
    void OnArrive();
    void PlaceUserOnDec(CustomerNode& cus);
    void SetTurnScreenLight(bool isON);
    Routine IPlayGame();
    void SetFinishUsePC();
    void RemoveUserOnPC();
    void SetExitTransition();

    Ref<IDecUser> m_UsingPerson;
    Ref<Node> m_CusOriParent;
    Ref<Animator> m_Animator;
    Callback<bool> m_UseResult;
    RoutineHandle m_Play;
};

/// A racing or flying seat.
class VIPRoomCockpitNode : public VIPRoomTVGameNode {};

/// A machine that the guest plays standing, walking on the spot for the one that asks him to.
class VIPRoomArcadeVRGameNode : public VIPRoomTVGameNode {
public:
    void PlayCustomerAnim(const std::string& animName) override;

protected:
    bool SitsWithMovePose() const override { return false; }
    void OnStandUp(CustomerNode& customer) override;
};

/// A snack or drinks corner beside the bar. Its animator is looked up afresh for every guest.
class VIPRoomBarAreaSideNode : public VIPRoomTVGameNode {
protected:
    Ref<Animator> GetDeviceAnimator() override;
};

} // namespace quorin
