#pragma once

#include <deque>
#include <optional>

#include "characters/movement/INavCharacterBridge.h"

namespace quorin {

/// One requested walk.
struct NavInfo {
    Vec2 destination;
    Callback<> callBack;
    Callback<> onfail;
    /// The last attempt to start it failed.
    bool hasFailed = false;
};

/// What the two agents share: the queue of walks, the model and its animator.
class NavCharacterBase : public INavCharacterBridge {
public:
    bool IsMoving() const override { return m_IsMoving; }
    void SetCharacterModelForMove(const Ref<Node>& model) override { m_CharacterModelForMove = model; }
    void SetModelAnimator(const Ref<Animator>& animatorOnModel) override {
        m_CharacterAnimator = animatorOnModel;
    }

    void SetAnimatorParams_MoveSpeed(float speed) const;
    void SetAnimatorParams_VelocityX(float x) const;

protected:
    enum class Facing { Left, Right };

    void CheckInit() const;
    bool IsTooClose(Vec2 a, Vec2 b) const { return glm::distance(a, b) <= m_IgnoreMoveThreshold; }
    /// A destination that already heads the queue only takes over its arrival callback. True if this one did.
    bool MergeIntoQueueHead(Vec2 destination, const Callback<>& arriveCallback);
    /// Ends the current walk before telling anyone, so that the callback is free to start the next.
    void Arrive();
    void PlaceModel(Vec2 point) const;
    void Face(Facing facing) const;

    std::deque<NavInfo> m_NavQueue;
    std::optional<NavInfo> m_NavMovingInfo;
    Ref<Node> m_CharacterModelForMove;
    Ref<Animator> m_CharacterAnimator;
    float m_IgnoreMoveThreshold = 0.01f;
    bool m_IsMoving = false;
    bool m_IsInited = false;
    bool m_IsEnable = false;
};

} // namespace quorin
