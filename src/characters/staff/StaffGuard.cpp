/*
 * Makes the guard chase and strike special customers who count as bad guys, then sends him back to
 * his post. A pass goes through the visitors one after another: IChase brings him within striking
 * distance, IStrike hits once and tells the target to leave, and the next pass repeats this while
 * the target stays. m_FocusTarget is shared by these steps and also holds off his break, since
 * IsWorkingKeep is true while it is set; IGoBackToPost releases it.
 */
#include "characters/staff/StaffGuard.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "characters/staff/StaffNode.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "hall/scene/HallSceneNode.h"

namespace quorin {

namespace {

/// Where the guard stands to strike: just right of and behind whom he chases.
constexpr Vec2 kChaseOffset{0.5f, 0.1f};
/// Farther than this from the point of the chase, the target has run off.
constexpr float kRunOffDistance = 2;
constexpr float kStrikeDistance = 1;
constexpr float kChaseCheckSeconds = 0.3f;
constexpr float kStrikeSeconds = 0.8f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kPauseBeforeReturn = 1;
/// Closer than this to his post, he is left standing where he stopped.
constexpr float kPostSnapDistance = 0.124f;

Vec2 PlaceOf(const Node& node) {
    return Vec2(node.GetPosition());
}

} // namespace

void StaffBehaviour_Overwrite_BaoAn::OnBorn() {
    Staff().SetBaseMoveSpeed(kMoveSpeed);
    const auto hall = HallSceneNode::GetInstance();
    const auto round = hall ? hall->FindStaffPosition(ID()) : std::nullopt;
    if (!round || round->empty())
        return;
    IdlePos_ = round->front();
    if (const auto agent = Staff().NavAgent())
        agent->AddDestination(Vec2(IdlePos_), {}, false);
}

bool StaffBehaviour_Overwrite_BaoAn::HasFocusLeft() const {
    // No target counts as a target that has left, so callers may use m_FocusTarget after this
    // returns false.
    return !m_FocusTarget || m_FocusTarget->HasExit();
}

Routine StaffBehaviour_Overwrite_BaoAn::IDoOnPerLoop() {
    if (!m_StaffUsingSkill)
        co_return;
    // A copy of the list, because the loop below waits in the middle and visitors may come and go
    // meanwhile. That is also why each entry is tested again inside the loop.
    std::vector<Ref<SpecialCustomerNode>> visitors = GameFactoryManager::CustomerFactory().SpecialCustomers();
    std::erase_if(visitors, [](const Ref<SpecialCustomerNode>& visitor) { return !visitor; });
    if (visitors.empty()) {
        m_FocusTarget.Reset();
        thiefLeave = true;
        co_return;
    }
    for (const Ref<SpecialCustomerNode>& visitor : visitors) {
        const Ref<SpecialCustomer_Overwrite_Template> role = visitor ? visitor->GetRole() : nullptr;
        if (!role)
            continue;
        // Set for harmless visitors too, so their presence also puts off the break.
        m_FocusTarget = role;
        if (!visitor || !_staffNode)
            continue;
        thiefLeave = false;
        if (role->HasExit()) {
            Staff().PlayAnim("Idle");
            thiefLeave = true;
            co_await IGoBackToPost(kPauseBeforeReturn);
        } else if (role->isBadGuy()) {
            co_await IChase(visitor->GetNode());
            co_await IStrike();
        }
    }
}

Routine StaffBehaviour_Overwrite_BaoAn::IChase(Ref<Node> target) {
    while (target && _staffNode) {
        // Fixed for one round and measured anew in the next. For a target at (3, 1) it is (3.5,
        // 1.1), about 0.51 from the target and so within kStrikeDistance if the target stands
        // still.
        const Vec2 chasePoint = PlaceOf(*target) + kChaseOffset;
        if (thiefLeave || HasFocusLeft()) {
            thiefLeave = true;
            Staff().PlayAnim("Idle");
            co_await IGoBackToPost(kPauseBeforeReturn);
            co_return;
        }
        const auto agent = Staff().NavAgent();
        if (!agent)
            co_return;
        // Shared with the callback, since this routine may return while the agent is still
        // walking. A new flag per round keeps a late arrival from an earlier round from ending
        // this one.
        const auto hasArrived = std::make_shared<bool>(false);
        const auto arrive = Callback<>::Unowned([hasArrived] { *hasArrived = true; });
        agent->AddDestination(chasePoint, arrive, true);
        while (!*hasArrived) {
            co_await WaitSeconds(kChaseCheckSeconds);
            if (!target || !_staffNode)
                co_return;
            if (glm::distance(PlaceOf(*target), chasePoint) > kRunOffDistance)
                agent->SetMovePoint(chasePoint, arrive);
        }
        // If the target has moved farther off by the time he arrives, the outer loop starts
        // another round towards its new place.
        if (glm::distance(PlaceOf(*target), PlaceOf(Staff().GetNode())) <= kStrikeDistance)
            co_return;
    }
}

Routine StaffBehaviour_Overwrite_BaoAn::IStrike() {
    if (!_staffNode)
        co_return;
    Tweens::PunchScale(Staff().GetNode(), Vec2(0.1f), kPunchSeconds);
    if (!HasFocusLeft())
        Staff().PlayAnim("Attack", true);
    co_await WaitSeconds(kStrikeSeconds);
    // Asked again because the target can leave during the 0.8 seconds of the strike; the call at
    // the end needs it to be there.
    if (HasFocusLeft()) {
        thiefLeave = true;
        Staff().PlayAnim("Idle");
        co_await IGoBackToPost(kPauseBeforeReturn);
        co_return;
    }
    m_FocusTarget->SetExpelPerson();
}

Routine StaffBehaviour_Overwrite_BaoAn::IGoBackToPost(float delay) {
    co_await WaitSeconds(delay);
    // Released after the pause, so the break cannot start before it is over. From here the next
    // check of the shift may send him off.
    m_FocusTarget.Reset();
    const auto agent = _staffNode ? _staffNode->NavAgent() : nullptr;
    if (!agent)
        co_return;
    // The walk is not awaited: this routine ends as soon as the goal is set, and the callback does
    // the rest on arrival.
    agent->AddDestination(Vec2(IdlePos_),
                          {this,
                           [this] {
                               const auto agent = _staffNode ? _staffNode->NavAgent() : nullptr;
                               // The agent may stop a little short. At 0.2 from the post he is put
                               // exactly on it; at 0.1 he stays where he is, without a visible
                               // jump.
                               if (agent && glm::distance(PlaceOf(Staff().GetNode()), Vec2(IdlePos_)) >=
                                                kPostSnapDistance)
                                   agent->SetPosition(IdlePos_);
                           }},
                          false);
}

} // namespace quorin
