/*
 * Dresses a visitor as his errand's row says and supplies the walks and waits that his states are
 * built from. He is spawned first and given his id afterwards; without a row for it he is
 * destroyed again. Removal goes through DestroyNode, which keeps the factory's list in step.
 */
#include "characters/expatriates/ExpatriatesNode.h"

#include "characters/base/BubblesNode.h"
#include "characters/base/HallCharacters.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/INavCharacterBridge.h"
#include "config/people/ExpatriatesCfgs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(ExpatriatesNode)

void ExpatriatesNode::SetBehaviourTransition_Bool(ExpatriatesBehaviorCondition condition, bool value) {
    BehaviorFSM_->SetBool(EnumName(condition), value);
}

void ExpatriatesNode::AfterReadID() {
    m_Bubble->ReadID_ = ReadID_;
    if (const ExpatriatesCfg* errand = GameDataManager::ExpatriatesCfgs().FindConfig(ReadID_))
        return LoadSkin(errand->PersonPrefab);
    // An empty id is not reported, but it removes him just like an unknown one.
    if (!ReadID_.empty())
        LogError("外派人员读取配置失败，ID={0}", ReadID_);
    DestroyNode();
}

void ExpatriatesNode::OnReplacedSkin(Node&) {
    m_NavAgent->SetCharacterModelForMove(GetNode());
    m_NavAgent->SetModelAnimator(RoleTransAnimator_);
}

Routine ExpatriatesNode::IWaitForMove(Vec2 pos) {
    return WalkTo(*m_NavAgent, pos);
}

Routine ExpatriatesNode::IWaitForEnterHallAndClicked() {
    // A last step down and to the left turns him towards the room.
    constexpr Vec2 kTurningStep{-0.125f, -0.1f};

    // Without a hall there is no spot to walk to, and he takes only the turning step from where he
    // is.
    if (const auto hall = HallSceneNode::GetInstance())
        co_await IWaitForMove(hall->ExpatriatesIdle_->GetPosition());
    // Measured from where the first walk ended: from (2, 1) he steps to (1.875, 0.9).
    co_await IWaitForMove(Vec2(GetNode().GetPosition()) + kTurningStep);
    co_await m_Bubble->IWaitForClickExclamation();
}

void ExpatriatesNode::DestroyNode() {
    // Taken off the list first, so that the factory stops counting him at once, whenever the node
    // itself goes.
    GameFactoryManager::Expatriates().RemoveNode(*this);
    GetNode().Destroy();
}

} // namespace quorin
