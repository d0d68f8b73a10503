#pragma once

#include "characters/base/CharacterNode.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace quorin {

class AStarAgentForCharacter;
class BubblesNode;
class ISpecialCustomerBehaviour;
class SpecialCustomer_Overwrite_Template;
class SpriteButton;
class SpriteSliderBar;

NAMED_ENUM(SpecialCustomerBehaviourCondition, Exit = 0)

/// The body of a scripted visitor: his look, his tap area and his legs. What he does is up to his role.
class SpecialCustomerNode : public CharacterNode {
public:
    /// Null until the skin has arrived.
    ISpecialCustomerBehaviour* BehaviourImplement() const { return BehaviourImplement_.get(); }
    /// The same role, as what can be struck and sent away.
    Ref<SpecialCustomer_Overwrite_Template> GetRole() const;

    void SetBehaviourTransition_Bool(SpecialCustomerBehaviourCondition condition, bool value);
    void ToggleClickHint(bool isVisible) const;

    Routine IWaitForMove(Vec2 pos);
    /// To a point that the HUD does not cover.
    Routine IWaitForMoveWanderPos();
    /// Walks to the visitors' spot, takes up that pose if one is named, and waits under an exclamation mark
    /// until it is tapped.
    Routine IWaitForEnterHallAndClicked(std::string playState);
    /// Gives up every other walk, goes to the door, and is destroyed there.
    void WalkOut();

    BubblesNode& Bubble() const { return *m_Bubble; }
    SpriteSliderBar& SliderBar() const { return *m_SliderBar; }
    AStarAgentForCharacter& NavAgent() const { return *m_NavAgent; }

    Signal<> onClick;

private:
    FIELDS(m_BehaviorFSM, m_Button, m_Bubble, m_SliderBar, m_ClickHintAnim, m_NavAgent, m_SkinParent)

    void OnEnable() override;
    void OnDisable() override;
    void AfterReadID() override;
    Node& GetCharacterPrefabPlaceParent() const override { return *m_SkinParent; }
    void OnReplacedSkin(Node&) override { InitNav(); }
    void OnOwnSkinLoaded(Node& skin);
    void InitNav();
    void OnClicked() { onClick(); }

    Ref<Animator> m_BehaviorFSM;
    Ref<SpriteButton> m_Button;
    Ref<BubblesNode> m_Bubble;
    Ref<SpriteSliderBar> m_SliderBar;
    Ref<Animator> m_ClickHintAnim;
    Ref<AStarAgentForCharacter> m_NavAgent;
    Ref<Node> m_SkinParent;
    std::shared_ptr<ISpecialCustomerBehaviour> BehaviourImplement_;
};

} // namespace quorin
