/*
 * Holds the steps that walking agents have in common: merging a repeated request into the queue,
 * finishing a walk, and showing the result on the model. The model and the animator are optional,
 * and a step that needs a missing one does nothing.
 */
#include "characters/movement/NavCharacterBase.h"

#include <stdexcept>

#include "characters/movement/NavAvoidHelper.h"
#include "core/base/GameBase.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace quorin {

void NavCharacterBase::SetAnimatorParams_MoveSpeed(float speed) const {
    if (m_CharacterAnimator)
        m_CharacterAnimator->SetFloat("moveSpeed", speed);
}

void NavCharacterBase::SetAnimatorParams_VelocityX(float x) const {
    if (m_CharacterAnimator)
        m_CharacterAnimator->SetFloat("velocityX", x);
}

void NavCharacterBase::CheckInit() const {
    if (!m_IsInited)
        throw std::logic_error("NavCharacter 需要初始化");
}

bool NavCharacterBase::MergeIntoQueueHead(Vec2 destination, const Callback<>& arriveCallback) {
    // Only the front is compared. The same point further back in the queue does not count as a
    // match.
    if (m_NavQueue.empty() || !IsTooClose(destination, m_NavQueue.front().destination))
        return false;
    m_NavQueue.front().callBack = arriveCallback;
    return true;
}

void NavCharacterBase::Arrive() {
    // Copied first, because the reset destroys the walk that holds it. A walk must be under way
    // when this is called.
    const Callback<> arrived = m_NavMovingInfo->callBack;
    m_NavMovingInfo.reset();
    m_IsMoving = false;
    NavAvoidHelper::Unregist(*this);
    arrived();
}

void NavCharacterBase::PlaceModel(Vec2 point) const {
    if (!m_CharacterModelForMove)
        return;
    m_CharacterModelForMove->SetPosition(GameBase::GetSyncDeepPos(Vec3(point, 0)));
    m_CharacterModelForMove->SetRotation(0);
}

void NavCharacterBase::Face(Facing facing) const {
    // The figure looks left at scale 1, and is mirrored to look right.
    if (m_CharacterAnimator)
        m_CharacterAnimator->GetNode().SetScale(Vec2(facing == Facing::Left ? 1 : -1, 1));
}

} // namespace quorin
