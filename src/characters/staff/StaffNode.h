#pragma once

#include "characters/base/CharacterNode.h"
#include "engine/base/Geometry.h"
#include "save/models/DataGroups.h"

#include <memory>
#include <optional>
#include <string>

namespace quorin {

class AStarAgentForCharacter;
class BubblesNode;
class IStaffBehaviour;

/// A member of staff in the hall. His look comes from his row, and his behaviour from his role.
class StaffNode : public CharacterNode {
public:
    static constexpr const char* kRepairmanID = "staff_1006";

    /// Binds the walker to this node and to the look's animator.
    void InitNav();
    /// Plays a state of the look's first layer; false, and nothing changes, without such a state. Without
    /// `force` a state that already plays goes on.
    bool PlayAnim(const std::string& stateName, bool force = false);
    void ToggleStaffWorkState(bool isWorking);

    /// Walks there and ends on arrival, or when the walk fails. `onUpdate` runs in every frame of the walk.
    Routine IWaitForMove(Vec2 position, bool force, Callback<> onUpdate = {});
    Routine IWaitForMoveWanderPos();
    /// To the first point of his round, saying `speak` on the way; `onComplete` runs then, or at once without
    /// a hall or a round.
    Routine IWaitForMoveToWorkPos(std::string speak, Callback<> onComplete);
    /// Out to the entrance, the same way.
    Routine IWaitForMoveToOutside(std::string speak, Callback<> onComplete);
    /// Walks to the entrance and goes; the repairman waits there for the next call.
    void ExitHall();
    /// Plays the state for so many seconds, then idles and calls back.
    void SetRepaireWork(float duration, const std::string& stateName, Callback<> onWorkComplete);

    /// Null until the look has arrived.
    IStaffBehaviour* Behaviour() const { return Behaviour_.get(); }
    const StaffDataGroup& Data() const { return *m_Data; }
    BubblesNode& Bubble() const { return *m_Bubble; }
    /// Null for the network admin, who has given up walking at the counter.
    Ref<AStarAgentForCharacter> NavAgent() const;
    /// While the repairman is at a PC.
    bool _isWorking = false;

    /// Set by the role: the base speed, before the game's speed-up.
    void SetBaseMoveSpeed(float speed);

private:
    FIELDS(m_Bubble, m_NavAgent, m_SkinParent)

    void OnEnable() override;
    void OnDisable() override;
    void AfterReadID() override;
    Node& GetCharacterPrefabPlaceParent() const override { return *m_SkinParent; }
    void OnReplacedSkin(Node& newSkin) override;
    void ApplyMoveSpeed() const;
    void SpeakLater(float seconds, std::string speak) const;

    Ref<BubblesNode> m_Bubble;
    Ref<AStarAgentForCharacter> m_NavAgent;
    Ref<Node> m_SkinParent;
    std::optional<StaffDataGroup> m_Data;
    std::shared_ptr<IStaffBehaviour> Behaviour_;
    float m_BaseSpeed = 0;
};

} // namespace quorin
