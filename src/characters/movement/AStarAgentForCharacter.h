#pragma once

#include "characters/movement/NavCharacterBase.h"
#include "engine/scene/Component.h"

namespace quorin {

class PathFollower;

/// Walks a character of the hall or the VIP room, with the PathFollower on the same node.
class AStarAgentForCharacter : public Component, public NavCharacterBase {
public:
    using INavCharacterBridge::AddDestination;

    /// May be called again, to put the character somewhere else.
    void InitNavAgent(Vec3 firstPos, const Ref<Node>& characterForMove = {}) override;
    bool IsEnable() const override { return m_IsEnable; }
    /// Always waits its turn, `immediate` or not. The point of the latest walk is not walked to again: the
    /// callback runs at once if that walk is over, and never if it is still under way.
    void AddDestination(Vec2 destination, Callback<> arriveCallback, Callback<> onFail,
                        bool immediate) override;
    void SetMovePoint(Vec2 destination, Callback<> arriveCallback) override;
    /// The walk under way goes on.
    void SetStop() override { m_NavQueue.clear(); }
    void SetNavEnable(bool isEnable) override;
    void SetMoveSpeed(float speed) override;
    void SetPosition(Vec3 destination) override { PlaceModel(Vec2(destination)); }
    void UsePcNavEnable(bool isEnable) override;

    /// Gives up the walk under way, without its callback.
    void SetCurrentNavStop();
    /// For a character that will never walk again.
    void RemoveAgentComponent();
    void SyncDeep();

    /// Leaves "moveSpeed" alone while idle, for a guest who walks on the spot.
    bool IsUseVipMove = false;

private:
    FIELDS(m_IgnoreMoveThreshold)

    void OnBuilt() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool IsAlreadyRequested(Vec2 destination, const Callback<>& arriveCallback);
    void StartWalk(NavInfo walk);
    void UpdateQueue();
    void UpdateModel();
    void UpdateAnimator();
    bool IsFollowing() const;

    Ref<PathFollower> m_Agent;
    std::optional<Vec2> m_LatestDestination;
    /// False from the request of a walk until an arrival.
    bool m_IsPathfindingOver = true;
};

} // namespace quorin
