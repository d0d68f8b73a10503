/*
 * Walks a character over the walk grid through a queue of destinations. Each update first tries to
 * place the agent on the mesh, then settles the current walk, starts the next, moves the model and
 * counts idle time. No queued walk starts before the placement has succeeded. Stopping the agent
 * and forgetting its walk are separate steps, which lets an interrupted walk be resumed.
 */
#include "characters/movement/NavAgentForCharacter.h"

#include <cmath>
#include <limits>

#include "characters/movement/NavAvoidHelper.h"
#include "characters/movement/NavUtility.h"
#include "engine/paths/PathFollower.h"
#include "engine/paths/WalkGrid.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(NavAgentForCharacter)

namespace {

// Taken off the remaining distance, so 0.04 units from the end gives -0.01 and counts as arrived.
constexpr float kStoppingDistance = 0.05f;
constexpr float kElbowRoom = 0.1f;
constexpr float kSlowestWalkCycle = 0.5f;
constexpr float kTurnRoundSpeed = 0.05f;
constexpr float kDullSeconds = 30;

} // namespace

void NavAgentForCharacter::InitNavAgent(Vec3 firstPos, const Ref<Node>& characterForMove) {
    // A second call changes nothing, not even the position; SetPosition is the way to move the
    // character later.
    if (m_IsInited)
        return;
    m_FirstPost = firstPos;
    m_CharacterModelForMove = characterForMove ? characterForMove : Ref(GetNode());
    m_Agent = NavUtility::GetAgent(GetNode(), true);
    TryPlaceCharacterOnNavMesh(firstPos);
    m_IsEnable = m_IsInited = true;
}

// Called in every update until it succeeds once, so a character may be initialised before there is
// a mesh to stand on.
void NavAgentForCharacter::TryPlaceCharacterOnNavMesh(Vec3 position) {
    if (!m_IsPlaceOnNavmeshInit)
        m_IsPlaceOnNavmeshInit = NavUtility::MoveToNearestMesh(m_Agent, position);
}

bool NavAgentForCharacter::IsOnMesh() const {
    return m_Agent && m_IsPlaceOnNavmeshInit;
}

// Off the mesh the distance is the largest float, so that a character still waiting to be placed
// cannot seem to have arrived.
float NavAgentForCharacter::GetRemainDistance() const {
    return IsOnMesh() ? m_Agent->GetRemainingDistance() - kStoppingDistance
                      : std::numeric_limits<float>::max();
}

void NavAgentForCharacter::AddDestination(Vec2 destination, Callback<> arriveCallback, Callback<> onFail,
                                          bool immediate) {
    CheckInit();
    // A destination underfoot is answered at once, without touching the queue or the walk under
    // way.
    if (IsTooClose(destination, Vec2(GetNode().GetPosition())))
        return arriveCallback();
    // Merging comes before the stop, which would empty the queue. An immediate request that merges
    // therefore leaves the walk under way alone.
    if (MergeIntoQueueHead(destination, arriveCallback))
        return;
    if (immediate)
        SetStop();
    m_NavQueue.push_back({destination, std::move(arriveCallback), std::move(onFail)});
    m_IsMoving = true;
}

// Drops the queue and the current walk without running their callbacks, on the mesh or off it.
void NavAgentForCharacter::SetStop() {
    m_NavQueue.clear();
    SetCurrentNavStop();
    m_NavMovingInfo.reset();
}

// Halts the agent but keeps m_NavMovingInfo, from which StartCurrentWalk can take the walk up
// again.
void NavAgentForCharacter::SetCurrentNavStop() {
    if (!IsOnMesh())
        return;
    m_Agent->Stop();
    m_IsMoving = false;
}

void NavAgentForCharacter::SetNavEnable(bool isEnable) {
    const bool wasEnabled = std::exchange(m_IsEnable, isEnable);
    if (!isEnable) {
        SetCurrentNavStop();
        // Repeated here because SetCurrentNavStop returns early off the mesh and leaves the flag
        // as it was.
        m_IsMoving = false;
        SetAnimatorParams_MoveSpeed(0);
        return;
    }
    // The model may have been moved while the agent was off. The agent joins it before the path is
    // requested, so that the walk resumes from where the character is seen.
    if (m_CharacterModelForMove)
        GetNode().SetPosition(m_CharacterModelForMove->GetPosition());
    // Without its path back, the interrupted walk would pass for an arrival.
    if (!wasEnabled && m_NavMovingInfo)
        StartCurrentWalk();
}

void NavAgentForCharacter::SetMoveSpeed(float speed) {
    NavUtility::GetAgent(GetNode(), true)->SetSpeed(speed);
}

void NavAgentForCharacter::SetPosition(Vec3 destination) {
    // The agent's node moves along with the model; otherwise the next UpdateModel in motion would
    // pull the model back to it.
    if (IsOnMesh()) {
        m_Agent->Stop();
        GetNode().SetPosition(GetSyncDeepPos(destination));
    }
    PlaceModel(Vec2(destination));
}

void NavAgentForCharacter::ReactiveIfNeed() {
    if (!IsEnable())
        return;
    NavUtility::MoveToNearestMesh(m_Agent, GetNode().GetPosition());
    if (m_IsMoving && m_NavMovingInfo)
        StartCurrentWalk();
}

void NavAgentForCharacter::OnPauseToggle() {
    // Saved before SetNavEnable overwrites it. An agent that was off before the pause stays off
    // after it, unless it was switched on in the meantime.
    if (IsPause())
        m_NavOriginEnable = IsEnable();
    SetNavEnable(!IsPause() && (m_NavOriginEnable || IsEnable()));
}

// Needs a current walk. The target may differ from the requested point, as NavAvoidHelper chooses
// it. A target without a foothold only marks the walk as failed; UpdateQueue reports that in a
// later update.
void NavAgentForCharacter::StartCurrentWalk() {
    const Vec2 target = NavAvoidHelper::GetPosition(m_NavMovingInfo->destination, kElbowRoom);
    const Ref<WalkGrid> mesh = WalkGrid::NearestTo(target);
    m_NavMovingInfo->hasFailed = !mesh || !mesh->GetCells().Foothold(target);
    if (m_NavMovingInfo->hasFailed)
        return;
    m_Agent->SetDestination(target);
    NavAvoidHelper::Regist(*this, target);
}

void NavAgentForCharacter::OnUpdate() {
    TryPlaceCharacterOnNavMesh(m_FirstPost);
    if (!m_IsInited || !IsEnable())
        return;
    UpdateQueue();
    // A callback may have destroyed the member.
    if (!IsAlive())
        return;
    // Off the mesh counts as moving, which also keeps the idle timer at zero until the character
    // is placed.
    m_IsMoving = !m_Agent->HasReachedEnd() || !IsOnMesh();
    UpdateModel();
    UpdateDullTimer();
}

void NavAgentForCharacter::UpdateQueue() {
    if (m_NavMovingInfo && m_NavMovingInfo->hasFailed) {
        // Copied because a callback may call SetStop, which would destroy the walk whose callbacks
        // are running. The walk is then retried, so its failure is reported in each update until
        // it starts or is dropped.
        const NavInfo failed = *m_NavMovingInfo;
        failed.onfail();
        anyNavFail(Vec3(failed.destination, 0), failed.callBack);
        if (IsAlive() && m_NavMovingInfo)
            StartCurrentWalk();
    } else if (m_NavMovingInfo && GetRemainDistance() <= 0) {
        m_Agent->Stop();
        Arrive();
    }
    // The callbacks above may have stopped, disabled or refilled the agent, so everything is
    // tested again.
    if (m_NavMovingInfo || m_NavQueue.empty() || !IsOnMesh() || !IsEnable())
        return;
    m_NavMovingInfo = m_NavQueue.front();
    m_NavQueue.pop_front();
    StartCurrentWalk();
}

void NavAgentForCharacter::UpdateModel() {
    const Vec2 velocity = m_Agent->GetVelocity();
    const bool isWalking = m_IsMoving && m_NavMovingInfo;
    // A slow walk still shows steps: a speed of 0.2 reaches the animator as 0.5, and only a
    // character without a walk gets 0.
    SetAnimatorParams_MoveSpeed(isWalking ? std::max(glm::length(velocity), kSlowestWalkCycle) : 0);
    if (isWalking)
        SetAnimatorParams_VelocityX(velocity.x);
    if (m_ChangeRotationByMoveSpeed && std::abs(velocity.x) > kTurnRoundSpeed)
        Face(velocity.x > 0 ? Facing::Right : Facing::Left);
    if (m_IsMoving) {
        PlaceModel(Vec2(GetNode().GetPosition()));
        onUpdatePosition(velocity);
    }
}

void NavAgentForCharacter::UpdateDullTimer() {
    if (m_IsMoving)
        m_DullTimer = 0;
    // Once set, m_IsDull blocks the count, so onDull is not called again even after another long
    // rest.
    if (m_IsMoving || m_IsDull || m_NavMovingInfo || !m_NavQueue.empty())
        return;
    m_DullTimer += FrameClock::Instance().DeltaTime();
    m_IsDull = m_DullTimer >= kDullSeconds;
    if (m_IsDull)
        onDull(*this);
}

} // namespace quorin
