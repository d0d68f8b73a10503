/*
 * Walks a character one destination at a time, while further ones wait in m_NavQueue. Each update
 * ends or retries the current walk, starts the next, and then brings the model and the animator
 * into line with the agent. m_NavMovingInfo holds the walk in hand, and a queued one starts only
 * while it is empty. m_LatestDestination outlives the arrival, which is how a repeated request is
 * recognised.
 */
#include "characters/movement/AStarAgentForCharacter.h"

#include <cmath>

#include "core/base/GameBase.h"
#include "engine/animation/Animator.h"
#include "engine/paths/PathFollower.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(AStarAgentForCharacter)

namespace {

/// A corner that lies less than this to one side does not turn the character round, or it would flicker.
constexpr float kTurnRoundDistance = 0.124f;
// Depths closer than this count as equal, so that rounding does not pass for a wrong depth.
constexpr float kDepthTolerance = 1e-5f;

std::string PointText(Vec2 point) {
    return Format("({0:.2f}, {1:.2f})", point.x, point.y);
}

} // namespace

void AStarAgentForCharacter::OnBuilt() {
    m_Agent = GetNode().Get<PathFollower>();
}

void AStarAgentForCharacter::OnEnable() {
    m_Agent = GetNode().Get<PathFollower>();
}

void AStarAgentForCharacter::InitNavAgent(Vec3 firstPos, const Ref<Node>& characterForMove) {
    GetNode().SetPosition(firstPos);
    m_CharacterModelForMove = characterForMove ? characterForMove : Ref(GetNode());
    m_IsEnable = m_IsInited = true;
}

void AStarAgentForCharacter::AddDestination(Vec2 destination, Callback<> arriveCallback, Callback<> onFail,
                                            bool) {
    if (IsAlreadyRequested(destination, arriveCallback))
        return;
    m_NavQueue.push_back({destination, std::move(arriveCallback), std::move(onFail)});
    m_IsPathfindingOver = false;
}

void AStarAgentForCharacter::SetMovePoint(Vec2 destination, Callback<> arriveCallback) {
    if (!IsAlreadyRequested(destination, arriveCallback))
        StartWalk({destination, std::move(arriveCallback), {}});
}

// More than a question: true means that the request has been dealt with here and the caller must
// start nothing. Near the latest point, the callback runs now if the walk is over and is dropped
// if it is not. Elsewhere, the request may still be merged into the head of the queue.
bool AStarAgentForCharacter::IsAlreadyRequested(Vec2 destination, const Callback<>& arriveCallback) {
    CheckInit();
    if (!m_LatestDestination || !IsTooClose(destination, *m_LatestDestination))
        return MergeIntoQueueHead(destination, arriveCallback);
    if (m_IsPathfindingOver)
        arriveCallback();
    return true;
}

// Takes the walk by value, because a retry passes in the content of m_NavMovingInfo, which is
// overwritten here. Without a follower the walk is stored as failed, not dropped, and UpdateQueue
// tries it again in each update.
void AStarAgentForCharacter::StartWalk(NavInfo walk) {
    const Vec2 destination = walk.destination;
    walk.hasFailed = !m_Agent;
    m_IsMoving = !walk.hasFailed;
    m_IsPathfindingOver = false;
    m_LatestDestination = destination;
    m_NavMovingInfo = std::move(walk);
    if (!m_Agent)
        return LogInfo("无法向移动 {0} ", PointText(destination));

    m_Agent->SetDestination(destination);
    // A first guess from the straight line to the destination. UpdateAnimator corrects it as the
    // path turns.
    if (m_CharacterAnimator)
        Face(m_CharacterAnimator->GetNode().GetPosition().x >= destination.x ? Facing::Left : Facing::Right);
}

void AStarAgentForCharacter::SetNavEnable(bool isEnable) {
    if (m_Agent)
        m_Agent->SetEnabled(isEnable);
}

void AStarAgentForCharacter::UsePcNavEnable(bool isEnable) {
    SetNavEnable(isEnable);
    // Flattens the depth whether switching on or off: (3, 2, 0.7) becomes (3, 2, 0).
    GetNode().SetPosition(Vec3(Vec2(GetNode().GetPosition()), 0));
}

void AStarAgentForCharacter::SetMoveSpeed(float speed) {
    if (m_Agent)
        m_Agent->SetSpeed(speed);
}

// Forgetting the latest destination matters: otherwise a new request for the same point would be
// taken for a repeat and ignored. The queue is kept, so its next walk starts in a later update.
void AStarAgentForCharacter::SetCurrentNavStop() {
    if (m_Agent)
        m_Agent->Stop();
    m_IsMoving = false;
    m_NavMovingInfo.reset();
    m_LatestDestination.reset();
}

void AStarAgentForCharacter::RemoveAgentComponent() {
    // The member is emptied first, so nothing reaches the follower while it is being removed. A
    // walk under way then counts as arrived in the next update.
    if (const auto follower = std::exchange(m_Agent, nullptr))
        follower->RemoveNow();
}

void AStarAgentForCharacter::SyncDeep() {
    GetNode().SetPosition(GameBase::GetSyncDeepPos(GetNode().GetPosition()));
}

void AStarAgentForCharacter::OnUpdate() {
    if (!m_IsInited)
        return;
    UpdateQueue();
    // An arrival callback may have destroyed the character.
    if (!IsAlive())
        return;
    UpdateModel();
    UpdateAnimator();
}

void AStarAgentForCharacter::UpdateQueue() {
    if (m_IsMoving && (!m_Agent || m_Agent->HasReachedEnd())) {
        // Set before Arrive, because the callback may start a new walk, which sets it to false.
        // Setting it afterwards would mark that new walk as over.
        m_IsPathfindingOver = true;
        Arrive();
    } else if (m_NavMovingInfo && m_NavMovingInfo->hasFailed) {
        const std::string point = PointText(m_NavMovingInfo->destination);
        LogInfo("==寻路点重试 {0}", point);
        StartWalk(*m_NavMovingInfo);
        if (m_IsMoving)
            LogInfo("==寻路点重试 成功 {0}", point);
    }
    // Checked after the arrival, whose callback may have destroyed the character or begun another
    // walk.
    if (!IsAlive() || m_NavMovingInfo || m_NavQueue.empty())
        return;
    // A seated character may have its follower switched off, so a queued walk switches it on
    // first. SetMovePoint does not do this.
    UsePcNavEnable(true);
    StartWalk(m_NavQueue.front());
    m_NavQueue.pop_front();
}

bool AStarAgentForCharacter::IsFollowing() const {
    return m_Agent && m_Agent->IsEnabled();
}

void AStarAgentForCharacter::UpdateModel() {
    const Vec3 position = GetNode().GetPosition();
    const bool isMissorted = std::abs(position.z - GameBase::GetSyncDeepPos(position).z) > kDepthTolerance;
    // A standing character is placed again only if its depth is wrong and its follower is on. One
    // that sits with the follower off keeps the depth it was given.
    if (m_IsMoving || (isMissorted && IsFollowing()))
        PlaceModel(Vec2(position));
}

void AStarAgentForCharacter::UpdateAnimator() {
    // A character that is held up in mid-walk stands, instead of treading on the spot.
    if (!m_IsMoving || !IsFollowing()) {
        if (!IsUseVipMove)
            SetAnimatorParams_MoveSpeed(0);
        return;
    }
    SetAnimatorParams_MoveSpeed(1);
    SetAnimatorParams_VelocityX(1);
    // Measured to the next corner, not to the destination. From x = 2.0, a corner at 1.8 turns the
    // character left, while one at 1.9 is within the threshold and changes nothing.
    const float toTheLeft = GetNode().GetPosition().x - m_Agent->GetSteeringTarget().x;
    if (toTheLeft >= kTurnRoundDistance)
        Face(Facing::Left);
    else if (toTheLeft < -kTurnRoundDistance)
        Face(Facing::Right);
}

} // namespace quorin
