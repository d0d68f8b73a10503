/*
 * Carries out the short stages of a visit, from walking in to leaving. A stage either sets its
 * transition at once, hands the customer to the counter or the VIP reception, or starts a routine.
 * The counter answers through `OnCounterDone`, which picks the next transition. The last stage
 * sets none: it walks him to the door and destroys his node.
 */
#include "characters/visit/CustomerBehaviours.h"

#include "characters/base/HallCharacters.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "hall/decorations/HallCounterNode.h"
#include "hall/decorations/HallDecController.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_STATE_SCRIPT(CustomerBehaviour_AutoEnterConside)
REGISTER_STATE_SCRIPT(CustomerBehaviour_GotoBarCounter)
REGISTER_STATE_SCRIPT(CustomerBehaviour_GotoVIPRoom)
REGISTER_STATE_SCRIPT(CustomerBehaviour_UseVipConsume)
REGISTER_STATE_SCRIPT(CustomerBehaviour_Wander)
REGISTER_STATE_SCRIPT(CustomerBehaviour_ExitHall)

void CustomerBehaviour_AutoEnterConside::Begin() {
    m_Customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::WantSimpleConsume);
}

void CustomerBehaviour_GotoBarCounter::Begin() {
    // Started before the counter is asked, so that `m_Chat` already holds the routine for `OnExit`
    // to stop, however soon the answer comes.
    m_Chat = m_Customer->StartRoutine(ChatWhileWaiting());
    HallSceneNode::GetNode<HallCounterNode>(HallDecorateTypeEnum::Counter)
        ->UseDec(m_Customer.As<IDecUser>(), {this, &CustomerBehaviour_GotoBarCounter::OnCounterDone});
}

void CustomerBehaviour_GotoBarCounter::OnCounterDone(bool wasServed) {
    if (!wasServed)
        LLog::i("顾客", "顾客无法使用吧台设施");
    m_Customer->SetBehaviourTransition_Bool(wasServed ? CustomerBehaviorCondition::BarCounterHandler
                                                      : CustomerBehaviorCondition::Exit);
}

Routine CustomerBehaviour_GotoBarCounter::ChatWhileWaiting() {
    constexpr int kShortestSilence = 3;
    constexpr int kLongestSilence = 5;

    // The upper bound is exclusive, so the wait is 3, 4 or 5 seconds. If he leaves the state
    // sooner, `OnExit` stops the routine and he says nothing.
    co_await WaitSeconds(static_cast<float>(RandomRange(kShortestSilence, kLongestSilence + 1)));
    // A full floor sends him away when his turn comes, whatever PC is free: he speaks of that, and not of a
    // PC, so that the player sees why nobody sits down.
    m_Customer->MaybeChat(HallDecController::Instance().IsSmelly()
                              ? GameDataManager::GameSetting().ExitBecauseBegSpeakLanID
                              : m_Customer->GetConfig().ChatIDsBarCounterWait);
}

void CustomerBehaviour_GotoVIPRoom::Begin() {
    VipReception* reception = App::Find<VipReception>();
    // A missing reception and a refusal both send him out. Once received, he gets no transition
    // here, as the reception now looks after him.
    if (!reception || !reception->Receive(*m_Customer))
        m_Customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::Exit);
}

Routine CustomerBehaviour_Wander::Stroll() {
    constexpr int kWalks = 3;
    constexpr float kSetOffSeconds = 0.1f;
    constexpr float kLookSeconds = 1;

    for (int walk = 0; walk < kWalks; ++walk) {
        co_await WaitSeconds(kSetOffSeconds);
        const Ref<HallSceneNode> hall = HallSceneNode::GetInstance();
        // A missing hall uses up one of the three walks, so the loop still ends and he leaves.
        if (!hall) {
            LogError("未能正确获取hallscene node");
            continue;
        }
        co_await WalkTo(m_Customer->GetNav(), hall->GetWanderPoint_Rand());
        m_Customer->MaybeChat(m_Customer->GetConfig().ChatIDsWander);
        co_await WaitSeconds(kLookSeconds);
    }
    m_Customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::Exit);
}

Routine CustomerBehaviour_ExitHall::WalkOut() {
    co_await WalkTo(m_Customer->GetNav(), HallSceneNode::GetHallEnterExitPos());
    m_Customer->GetNode().Destroy();
}

} // namespace quorin
