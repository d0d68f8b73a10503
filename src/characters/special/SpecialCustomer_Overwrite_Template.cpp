/*
 * Carries a special customer's role from birth to the door on behalf of the concrete roles. Born
 * checks the node and hands over to OnBorn; routines started through Run are kept until SendToDoor
 * stops them and raises the node's exit condition. Hits come in through SetExpelPerson and end in
 * SetExit, which sets HasExit_ and then takes the same way out.
 */
#include "characters/special/SpecialCustomer_Overwrite_Template.h"

#include "characters/base/BubblesNode.h"
#include "characters/special/SpecialCustomerNode.h"
#include "config/people/CustomerCfgs.h"
#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "hall/decorations/HallDecController.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "ui/widgets/progress/SpriteSliderBar.h"

namespace quorin {

// OnBorn runs only once a node and its skin animator are there, since SkinAnimator dereferences
// both without a check.
void SpecialCustomer_Overwrite_Template::Born(const Ref<SpecialCustomerNode>& node) {
    SpCustomer_ = node;
    if (!node || !node->RoleTransAnimator()) {
        LLog::e("特殊客人", Format("Null {0} {1}", static_cast<bool>(node),
                                   node && static_cast<bool>(node->RoleTransAnimator())));
        return;
    }
    SkinAnimator().SetBool("work", true);
    node->ToggleClickHint(false);
    OnBorn();
}

// With _maxHP and _hp at 3, the first two hits leave the bar at 2/3 and 1/3 and the third calls
// SetExit; hits after that are ignored.
void SpecialCustomer_Overwrite_Template::SetExpelPerson() {
    if (HasExit_ || !SpCustomer_)
        return;
    SetShakeEffect();
    SpCustomer_->SliderBar().GetNode().SetActive(true);
    if (--_hp <= 0)
        SetExit();
    SpCustomer_->SliderBar().SetFillamount(static_cast<float>(_hp) / static_cast<float>(_maxHP));
}

void SpecialCustomer_Overwrite_Template::SetExit() {
    HasExit_ = true;
    SendToDoor();
}

void SpecialCustomer_Overwrite_Template::SendToDoor() {
    for (const RoutineHandle& routine : m_Routines)
        routine.Stop();
    m_Routines.clear();
    if (!SpCustomer_)
        return;
    SpCustomer_->ToggleClickHint(false);
    SpCustomer_->SliderBar().GetNode().SetActive(false);
    SpCustomer_->SetBehaviourTransition_Bool(SpecialCustomerBehaviourCondition::Exit, true);
}

void SpecialCustomer_Overwrite_Template::Run(Routine routine) {
    if (SpCustomer_)
        m_Routines.push_back(SpCustomer_->StartRoutine(std::move(routine)));
}

void SpecialCustomer_Overwrite_Template::SetShakeEffect() const {
    constexpr float kSeconds = 0.3f;
    constexpr float kStrength = 0.1f;
    const Ref<Node> skin = SpCustomer_->RoleModelTrans();
    if (!skin)
        return;
    // Finishing the running tweens first lets a quick second hit shake the skin from its resting
    // place, not from wherever the last shake had moved it.
    Tweens::CompleteAll(*skin);
    Tweens::Shake(*skin, kStrength, kSeconds);
}

void SpecialCustomer_Overwrite_Template::ShowExitBubble() const {
    const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(ID());
    if (!row || !SpCustomer_)
        return;
    const std::string& talk = isInitiativeExit ? row->ExitTalk1 : row->ExitTalk2;
    constexpr int kLoops = 3;
    if (!talk.empty())
        SpCustomer_->Bubble().ShowBubble_Chat(talk, kLoops);
}

Animator& SpecialCustomer_Overwrite_Template::SkinAnimator() const {
    return *SpCustomer_->RoleTransAnimator();
}

// A missing VipGameState counts as no game running, so the hall's visibility alone decides then.
bool SpecialCustomer_Overwrite_Template::WaitPlayerEnterHall() {
    const VipGameState* vipGame = App::Find<VipGameState>();
    return HallSceneNode::IsOnShow() && !(vipGame && vipGame->IsRunning());
}

} // namespace quorin
