#pragma once

#include "characters/base/CharacterNode.h"
#include "engine/base/Geometry.h"

namespace quorin {

class BubblesNode;
class INavCharacterBridge;

NAMED_ENUM(ExpatriatesBehaviorCondition, Exit = 0)

/// A visitor who offers an errand, or comes back from one. His id is that of the errand.
class ExpatriatesNode : public CharacterNode {
public:
    void SetBehaviourTransition_Bool(ExpatriatesBehaviorCondition condition, bool value);

    /// Walks to his spot and waits there, under an exclamation mark, until he is tapped.
    Routine IWaitForEnterHallAndClicked();
    Routine IWaitForMove(Vec2 pos);
    void DestroyNode();

    BubblesNode& Bubble() const { return *m_Bubble; }

private:
    FIELDS(BehaviorFSM_, m_Bubble, m_NavAgent)

    void AfterReadID() override;
    void OnReplacedSkin(Node& newSkin) override;

    Ref<Animator> BehaviorFSM_;
    Ref<BubblesNode> m_Bubble;
    Ref<INavCharacterBridge> m_NavAgent;
};

} // namespace quorin
