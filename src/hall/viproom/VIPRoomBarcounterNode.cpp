/*
 * Receives guests in the VIP room and looks for a device for each, one turn every half second.
 * CustomerMoveArrive lists a guest at once, but his turns start only when the walk to the bar has
 * ended. A turn sends him to a device, on a stroll or out, and m_State keeps him from getting
 * another turn until the stroll is over. The loop drops finished guests, and it is restarted
 * whenever the bar's decoration is updated.
 */
#include "hall/viproom/VIPRoomBarcounterNode.h"

#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerNode.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "hall/viproom/VIPRoomSceneNode.h"

namespace quorin {

REGISTER_COMPONENT(VIPRoomBarcounterNode)

void VipRoomCustomerNode::UseDec() {
    constexpr int kStrollsBeforeGivingUp = 4;
    if (m_State != kWaiting || !node)
        return;
    if (const Ref<BaseUseableDecorateNode> device = VIPRoomSceneNode::GetUnUseDevice()) {
        node->Bubble().lockBubble = false;
        node->Bubble().HideBubble();
        // Marked done as he is handed over, so the next pass of the loop takes him off the list.
        m_State = kDone;
        device->UseDec(node.As<IDecUser>(), {});
        return;
    }
    // Turns with a count of 0 to 3 each start a stroll. If no device is free on the turn that
    // finds 4, he leaves.
    if (WanderCount < kStrollsBeforeGivingUp) {
        // Set before the walk starts, so that its end, however soon, has the last word and puts
        // him back to waiting.
        m_State = kStrolling;
        ++WanderCount;
        // The weak pointer lets the record go while he strolls. It needs a record owned by a
        // shared_ptr, as CustomerMoveArrive creates it.
        node->VipRoomWander({node, [record = weak_from_this()](CustomerNode&) {
                                 if (const auto self = record.lock())
                                     self->m_State = kWaiting;
                             }});
        return;
    }
    node->SetBehaviourTransition_Bool(CustomerBehaviorCondition::Exit);
    m_State = kDone;
}

void VIPRoomBarcounterNode::CustomerMoveArrive(CustomerNode& node, Callback<>) {
    const Ref<Node> target = GetNode().FindDescendant("MoveArriveTarget");
    auto guest = std::make_shared<VipRoomCustomerNode>();
    guest->node = node;
    // Without a target node in the bar he walks to the bar itself. The callback holds its own
    // share of the record, so the one here can be moved into the list.
    node.NavAgent().SetMovePoint(Vec2((target ? *target : GetNode()).GetPosition()),
                                 {this, [guest] { guest->FirstMoveEnd = true; }});
    nodesList.push_back(std::move(guest));
}

void VIPRoomBarcounterNode::OnBeforeUpdatePrefab() {
    VIPRoomDecorateBase::OnBeforeUpdatePrefab();
    // She stands inside the old template, so she is taken out before it is replaced.
    if (m_VipPubGirl)
        m_VipPubGirl->SetParent(GetNode(), Keep::World);
}

void VIPRoomBarcounterNode::OnAfterUpdateConfig() {
    VIPRoomDecorateBase::OnAfterUpdateConfig();
    // Stopping the old loop keeps a single one running after each update. The guests are in a
    // member, so the new loop carries on with them.
    m_Loop.Stop();
    m_Loop = StartRoutine(DisposeNode());
    if (!InstancePrefab())
        return;
    if (const Ref<Node> bubble = InstancePrefab()->FindDescendant("Slot_Bubble"); bubble && m_PlaceAward) {
        const Vec3 at = bubble->GetPosition();
        m_PlaceAward->SetPosition(Vec3(at.x, at.y, 0));
    }
    if (const Ref<Node> idle = InstancePrefab()->FindDescendant("Slot_Action_Idle"); idle && m_VipPubGirl) {
        m_VipPubGirl->SetActive(true);
        m_VipPubGirl->SetParent(idle, Keep::Local);
        m_VipPubGirl->SetLocalPosition(Vec3(0));
    }
}

Routine VIPRoomBarcounterNode::DisposeNode() {
    constexpr float kLookSeconds = 0.5f;
    while (true) {
        co_await WaitSeconds(kLookSeconds);
        // Newest first. A turn may start a walk, never change this list.
        for (std::size_t i = nodesList.size(); i-- > 0;) {
            // A share of its own keeps the record alive through the erase. Going backwards, an
            // erase shifts only entries already seen: with three guests, removing index 1 moves
            // index 2 down, and the next turn is that of index 0.
            const std::shared_ptr<VipRoomCustomerNode> guest = nodesList[i];
            if (!guest->node || guest->m_State == VipRoomCustomerNode::kDone) {
                nodesList.erase(nodesList.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (guest->FirstMoveEnd)
                guest->UseDec();
        }
    }
}

} // namespace quorin
