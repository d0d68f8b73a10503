#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

namespace quorin {

class Animator;
class Node;

/// How everything that walks is sent somewhere. Points are in the world, and callers never see a path.
class INavCharacterBridge {
public:
    virtual ~INavCharacterBridge() = default;

    /// Must come before any destination, which throws otherwise. No `characterForMove` means the agent's own
    /// node.
    virtual void InitNavAgent(Vec3 firstPos, const Ref<Node>& characterForMove = {}) = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsEnable() const = 0;

    /// Queues a destination. The arrival callback runs once at most.
    virtual void AddDestination(Vec2 destination, Callback<> arriveCallback, Callback<> onFail,
                                bool immediate) = 0;
    void AddDestination(Vec2 destination, Callback<> arriveCallback, bool immediate) {
        AddDestination(destination, std::move(arriveCallback), {}, immediate);
    }
    /// Drops the queued destinations.
    virtual void SetStop() = 0;
    /// Switches path following on or off.
    virtual void SetNavEnable(bool isEnable) = 0;
    virtual void SetCharacterModelForMove(const Ref<Node>& model) = 0;
    /// World units per second.
    virtual void SetMoveSpeed(float speed) = 0;
    /// The agent sets its "moveSpeed" and "velocityX", and mirrors its node to face the way.
    virtual void SetModelAnimator(const Ref<Animator>& animatorOnModel) = 0;
    /// Puts the model there at once, at the depth that goes with the point.
    virtual void SetPosition(Vec3 destination) = 0;

    // Only the grid agent acts on these two.

    /// Replaces the walk under way, whose callback never runs. The queue stays.
    virtual void SetMovePoint(Vec2 /*destination*/, Callback<> /*arriveCallback*/) {}
    /// Off while the character sits at a seat or a device.
    virtual void UsePcNavEnable(bool /*isEnable*/) {}

    // Only the mesh agent acts on these three.

    /// Hears the velocity in every moving frame.
    virtual void SetOnMoveUpdate(Callback<Vec2> /*onUpdate*/) {}
    /// Hears the destination and the arrival callback of every failed walk.
    virtual void SetAnyNavFailHandler(Callback<Vec3, Callback<>> /*handler*/) {}
    /// Hears, once, that the agent has stood idle for too long.
    virtual void SetTargetOnDull(Callback<INavCharacterBridge&> /*navHandle*/) {}
};

} // namespace quorin
