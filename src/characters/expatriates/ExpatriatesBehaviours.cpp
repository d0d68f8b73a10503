/*
 * Drives a visitor through two states of his graph. In the first he walks in, waits for a tap and
 * opens a popup, either for a new offer or for a return with awards. Closing the popup sets the
 * Exit condition, and in the second state he walks to the door and is destroyed.
 */
#include "characters/expatriates/ExpatriatesBehaviours.h"

#include "characters/base/BubblesNode.h"
#include "characters/expatriates/ExpatriateController.h"
#include "characters/expatriates/ExpatriatesNode.h"
#include "engine/animation/Animator.h"
#include "hall/scene/HallSceneNode.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_STATE_SCRIPT(Expatriates_Born)
REGISTER_STATE_SCRIPT(Expatriates_Exit)

void Expatriates_Born::OnEnter(Animator& animator) {
    Expatriates_ = animator.GetNode().Get<ExpatriatesNode>();
    m_Work = Expatriates_->StartRoutine(Work());
}

void Expatriates_Born::OnExit(Animator&) {
    // The awards can also be claimed from the mission list, while he is still waiting for his tap.
    m_Work.Stop();
    // If he leaves before being tapped, this clears the exclamation mark that the stopped routine
    // was waiting on.
    Expatriates_->Bubble().HideBubble();
}

Routine Expatriates_Born::Work() {
    co_await Expatriates_->IWaitForEnterHallAndClicked();
    OpenPopup();
}

void Expatriates_Born::OpenPopup() {
    // Read once, so the popup chosen and its set-up agree even if the errand's end passes in
    // between. Only the offer is given his id.
    const bool isReturning = ExpatriateController::Instance().IsMissionOver();
    const auto setUp = [this, isReturning](PopBase& pop) {
        pop.SetOnCloseCallback({this, &Expatriates_Born::Dismiss});
        if (!isReturning)
            Ref<ISetData>::Cast(&pop)->SetID(Expatriates_->GetID());
    };
    PopManager::Instance().Open(isReturning ? PopName::Pop_ExpatriatesGet : PopName::Pop_Expatriates,
                                ExcuteOnPopCreate<PopBase>(this, setUp));
}

void Expatriates_Born::Dismiss() {
    Expatriates_->SetBehaviourTransition_Bool(ExpatriatesBehaviorCondition::Exit, true);
}

void Expatriates_Exit::OnEnter(Animator& animator) {
    const auto visitor = animator.GetNode().Get<ExpatriatesNode>();
    // The visitor is passed by value, so the routine keeps its own Ref across the walk and needs
    // nothing from the state script.
    visitor->StartRoutine(WalkOut(visitor));
}

Routine Expatriates_Exit::WalkOut(Ref<ExpatriatesNode> visitor) {
    co_await visitor->IWaitForMove(HallSceneNode::GetHallEnterExitPos());
    visitor->DestroyNode();
}

} // namespace quorin
