#pragma once

#include "characters/base/CharacterNode.h"
#include "characters/base/QueueUpNode.h"
#include "characters/customers/CustomerBehaviorCondition.h"
#include "engine/base/Geometry.h"
#include "hall/decorations/IUseableDec.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

class AStarAgentForCharacter;
class BubblesNode;
struct CustomerCfg;

/// An ordinary customer. The states of his behaviour graph decide what he does; lines and furniture move him.
class CustomerNode : public CharacterNode, public IQueueAbleCharacter, public IDecUser {
public:
    /// The only way to move him on. The graph reacts in its next update.
    void SetBehaviourTransition_Bool(CustomerBehaviorCondition condition, bool value = true);
    Animator& BehaviorState() const { return *BehaviorFSM_; }
    BubblesNode& Bubble() const { return *CustomerBubblesNode_; }
    AStarAgentForCharacter& NavAgent() const { return *m_NavAgent; }
    /// An empty row if the table lacks his id.
    const CustomerCfg& GetConfig() const;
    /// The template that dresses him: one of his kind's looks.
    const std::string& GetLookName() const { return m_LookName; }
    /// The chance, as a fraction, that he feels like a visit to a station.
    float GetConsumeChance() const;

    /// Says one of the lines, if he happens to be in the mood.
    void MaybeChat(const std::vector<std::string>& chatIDs) const;
    /// Puts up with the smell for a few seconds, then complains and leaves.
    Routine IOutBecauseBeg();
    /// Strolls to a random point of the VIP room.
    void VipRoomWander(Callback<CustomerNode&> call);

    Node& Trans() const override { return GetNode(); }
    void QueueMove(Vec3 newQueuePos, Callback<> moveArriveCallback) override;

    INavCharacterBridge& GetNav() override;
    void PlayAnim(const std::string& animStateName) override;
    Node& GetTransform() const override { return GetNode(); }
    void BeforeStartUseDec(Ref<IUseableDec> dec) override;
    void AfterUseDec(Ref<IUseableDec> dec) override;
    Ref<IUseableDec> GetUsingDec() const override { return m_UsingDec; }

private:
    FIELDS(BehaviorFSM_, CustomerBubblesNode_, CharacterPrefabParent_, m_NavAgent, m_FrontBubblePosition)

    void OnEnable() override;
    void OnDisable() override;
    void AfterReadID() override;
    Node& GetCharacterPrefabPlaceParent() const override { return *CharacterPrefabParent_; }
    void OnReplacedSkin(Node& newSkin) override;

    void ApplyMoveSpeed() const;
    void PlaceBubble() const;

    Ref<Animator> BehaviorFSM_;
    Ref<BubblesNode> CustomerBubblesNode_;
    Ref<Node> CharacterPrefabParent_;
    Ref<AStarAgentForCharacter> m_NavAgent;
    /// Where the bubble goes while he sits on the far side of a desk.
    Vec2 m_FrontBubblePosition{0, -0.75f};

    const CustomerCfg* CustomerCfg_ = nullptr;
    /// The place in a line that he was last sent to.
    std::optional<Vec2> m_PewQueuePos;
    Ref<IUseableDec> m_UsingDec;
    /// The last one asked for, kept for a skin that arrives later.
    std::string m_Pose;
    std::string m_LookName;
};

} // namespace quorin
