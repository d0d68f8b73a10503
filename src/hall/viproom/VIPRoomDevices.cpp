/*
 * Runs one guest's visit to a game device from claim to release. UseDec marks the device taken and
 * sends the guest walking; OnArrive seats him and starts the timed play, and IPlayGame stands him
 * up and, a second later, lets him go. IsPersonUse stays set over that whole stretch, which keeps
 * GetIsUseableSiteNow from offering the device twice. The stored result callback hears true on
 * arrival or false when the walk fails. The derived devices change the pose, the walking on the
 * spot or the animator lookup, and leave the sequence alone.
 */
#include "hall/viproom/VIPRoomDevices.h"

#include "characters/customers/CustomerNode.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "core/enums/HallEnums.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"

namespace quorin {

REGISTER_COMPONENT(VIPRoomTVGameNode)
REGISTER_COMPONENT(VIPRoomCockpitNode)
REGISTER_COMPONENT(VIPRoomArcadeVRGameNode)
REGISTER_COMPONENT(VIPRoomBarAreaSideNode)

namespace {

constexpr const char* kIsUsing = "IsUsing";

std::string UseDecActionOf(const BaseUseableDecorateNode& device) {
    const auto descriptor = device.TryGetDecPrefabInfo();
    return descriptor ? descriptor->UseDecActionName_ : std::string();
}

} // namespace

// The animator belongs to the current prefab instance, so it is looked up again after a config
// update. It may be null, and the code that uses it checks.
void VIPRoomTVGameNode::OnAfterUpdateConfig() {
    VIPRoomDecorateBase::OnAfterUpdateConfig();
    m_Animator = InstancePrefab() ? InstancePrefab()->GetInChildren<Animator>() : nullptr;
}

// The claim is made before the walk begins, so nobody else is offered the device meanwhile.
// m_CustomerNode is the same user seen as a customer, and stays empty for any other kind of user.
void VIPRoomTVGameNode::UseDec(Ref<IDecUser> user, Callback<bool> useResult) {
    IsPersonUse = true;
    m_CustomerNode = user.As<CustomerNode>();
    m_UsingPerson = user;
    m_UseResult = std::move(useResult);
    // The bar has given him up, so a walk that fails frees the device and sends him home.
    const Callback<> onFail(this, [this] {
        if (const Ref<CustomerNode> guest = std::exchange(m_CustomerNode, nullptr))
            guest->SetBehaviourTransition_Bool(CustomerBehaviorCondition::Exit);
        m_UsingPerson.Reset();
        IsPersonUse = false;
        // The field is emptied before the call, so the answer cannot be given twice, and a
        // listener that hears it finds the device already free.
        if (m_UseResult)
            std::exchange(m_UseResult, nullptr)(false);
    });
    user->GetNav().AddDestination(Vec2(GetArriveDecPosition()), {this, &VIPRoomTVGameNode::OnArrive}, onFail,
                                  false);
}

void VIPRoomTVGameNode::OnArrive() {
    if (!m_UsingPerson) {
        IsPersonUse = false;
        return;
    }
    m_UsingPerson->BeforeStartUseDec(Ref<IUseableDec>::Cast(this));
    if (m_CustomerNode) {
        PlaceUserOnDec(*m_CustomerNode);
        PlayCustomerAnim(UseDecActionOf(*this));
        // Ends a play routine left from an earlier guest, which would otherwise stand the new one
        // up too soon.
        m_Play.Stop();
        m_Play = StartRoutine(IPlayGame());
    }
    if (m_UseResult)
        std::exchange(m_UseResult, nullptr)(true);
}

void VIPRoomTVGameNode::PlaceUserOnDec(CustomerNode& cus) {
    if (SitsWithMovePose())
        cus.PlayAnim(EnumName(CharacterAnimEnum::Move));
    // Remembered before the guest is moved under the device, because RemoveUserOnPC puts him back
    // there.
    m_CusOriParent = cus.GetNode().GetParent();
    const auto descriptor = TryGetDecPrefabInfo();
    const Ref<Node> seat =
        descriptor && !descriptor->UsingSlots_.empty() ? descriptor->UsingSlots_.front() : nullptr;
    // Without a slot he goes to the device's own node. Changing the parent keeps his world
    // transform, and the zero position then puts him on the seat's origin.
    cus.GetNode().SetParent(seat ? seat : Ref<Node>(GetNode()), Keep::World);
    cus.GetNode().SetLocalPosition(Vec3(0));
    SetTurnScreenLight(true);
}

void VIPRoomTVGameNode::PlayCustomerAnim(const std::string& animName) {
    if (!m_CustomerNode)
        return;
    // SetExitTransition lowers this same flag once the visit is over.
    m_CustomerNode->SetBehaviourTransition_Bool(CustomerBehaviorCondition::UseVipConsume, true);
    if (const Ref<Animator> device = GetDeviceAnimator())
        device->SetBool(kIsUsing, true);
    m_CustomerNode->PlayAnim(animName);
}

void VIPRoomTVGameNode::SetTurnScreenLight(bool /*isON*/) {
    // Off in either case: the playing look turns it on, and standing up must leave it off.
    if (const Ref<Animator> device = GetDeviceAnimator())
        device->SetBool(kIsUsing, false);
}

// The device stays taken during the standing second. SetFinishUsePC therefore keeps
// m_CustomerNode, which SetExitTransition still needs.
Routine VIPRoomTVGameNode::IPlayGame() {
    constexpr float kStandingSeconds = 1;
    co_await WaitSeconds(m_UseTime);
    SetFinishUsePC();
    co_await WaitSeconds(kStandingSeconds);
    SetExitTransition();
}

void VIPRoomTVGameNode::SetFinishUsePC() {
    // Back under his old parent first, so that the position set below is not applied while he
    // hangs from the seat.
    RemoveUserOnPC();
    m_UsingPerson.Reset();
    if (!m_CustomerNode)
        return;
    m_CustomerNode->GetNav().SetPosition(GetArriveDecPosition());
    OnStandUp(*m_CustomerNode);
    m_CustomerNode->AfterUseDec(Ref<IUseableDec>::Cast(this));
}

void VIPRoomTVGameNode::RemoveUserOnPC() {
    if (m_CustomerNode && m_CusOriParent)
        m_CustomerNode->GetNode().SetParent(m_CusOriParent, Keep::World);
    SetTurnScreenLight(false);
}

void VIPRoomTVGameNode::SetExitTransition() {
    if (const Ref<CustomerNode> guest = std::exchange(m_CustomerNode, nullptr)) {
        guest->GetNav().SetNavEnable(true);
        guest->SetBehaviourTransition_Bool(CustomerBehaviorCondition::UseVipConsume, false);
    }
    // Outside the test above, so a guest who has vanished does not keep the device taken.
    IsPersonUse = false;
}

void VIPRoomArcadeVRGameNode::PlayCustomerAnim(const std::string& animName) {
    VIPRoomTVGameNode::PlayCustomerAnim(animName);
    if (!m_CustomerNode)
        return;
    // Treads on the spot while the machine takes him somewhere else.
    const bool walks = animName == EnumName(CharacterAnimEnum::Move);
    // With the Move animation the agent gets the flag and speed 1; with any other it gets neither,
    // and speed 0.
    AStarAgentForCharacter& agent = m_CustomerNode->NavAgent();
    agent.IsUseVipMove = walks;
    agent.SetAnimatorParams_MoveSpeed(walks ? 1 : 0);
}

// Undoes what PlayCustomerAnim set on the agent, before the guest is told that his use is over.
void VIPRoomArcadeVRGameNode::OnStandUp(CustomerNode& customer) {
    customer.NavAgent().IsUseVipMove = false;
    customer.NavAgent().SetAnimatorParams_MoveSpeed(0);
}

Ref<Animator> VIPRoomBarAreaSideNode::GetDeviceAnimator() {
    return InstancePrefab() ? InstancePrefab()->GetInChildren<Animator>() : nullptr;
}

} // namespace quorin
