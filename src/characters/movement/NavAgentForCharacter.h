#pragma once

#include "characters/movement/NavCharacterBase.h"
#include "core/base/GameBase.h"

namespace quorin {

class PathFollower;

/// Walks a team member over the MOBA field, whose mesh is a WalkGrid. It keeps clear of where the others are
/// heading, and pauses with the game.
class NavAgentForCharacter : public GameBase, public NavCharacterBase {
public:
    using INavCharacterBridge::AddDestination;

    /// Only the first call counts.
    void InitNavAgent(Vec3 firstPos, const Ref<Node>& characterForMove = {}) override;
    bool IsEnable() const override { return m_IsEnable && m_Agent; }
    /// `immediate` drops the queue and the walk under way, with their callbacks.
    void AddDestination(Vec2 destination, Callback<> arriveCallback, Callback<> onFail,
                        bool immediate) override;
    /// Also gives up the walk under way.
    void SetStop() override;
    void SetNavEnable(bool isEnable) override;
    void SetMoveSpeed(float speed) override;
    void SetPosition(Vec3 destination) override;
    void SetOnMoveUpdate(Callback<Vec2> onUpdate) override { onUpdatePosition = std::move(onUpdate); }
    void SetAnyNavFailHandler(Callback<Vec3, Callback<>> handler) override {
        anyNavFail = std::move(handler);
    }
    void SetTargetOnDull(Callback<INavCharacterBridge&> navHandle) override { onDull = std::move(navHandle); }

    /// The largest float while the agent is not on the mesh.
    float GetRemainDistance() const;
    void SetCurrentNavStop();
    /// Does nothing once it has succeeded.
    void TryPlaceCharacterOnNavMesh(Vec3 position);

private:
    FIELDS(m_IgnoreMoveThreshold, m_ChangeRotationByMoveSpeed)

    void OnEnable() override { ReactiveIfNeed(); }
    void OnUpdate() override;
    void OnPauseToggle() override;

    void ReactiveIfNeed();
    bool IsOnMesh() const;
    void StartCurrentWalk();
    void UpdateQueue();
    void UpdateModel();
    void UpdateDullTimer();

    Ref<PathFollower> m_Agent;
    Callback<Vec2> onUpdatePosition;
    Callback<Vec3, Callback<>> anyNavFail;
    Callback<INavCharacterBridge&> onDull;
    Vec3 m_FirstPost{};
    float m_DullTimer = 0;
    bool m_ChangeRotationByMoveSpeed = true;
    bool m_IsPlaceOnNavmeshInit = false;
    bool m_IsDull = false;
    bool m_NavOriginEnable = false;
};

} // namespace quorin
