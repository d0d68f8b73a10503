/*
 * Ties one dot node to the red-dot store. Enabling the badge registers it, which also refreshes it
 * at once; disabling takes it off the list. Each refresh works out whether to show, from the mutex
 * group if the badge has joined one and otherwise from the store, and hands the result to
 * `OnRedPointChangeState`.
 */
#include "core/redpoint/badges/BaseRedPointReceiver.h"

#include "core/nodes/NodeEdits.h"
#include "core/redpoint/badges/RedPointReceiverMutexGroup.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(BaseRedPointReceiver)

void BaseRedPointReceiver::OnCreate() {
    if (ReceiveAnyCondition)
        Condition = RedPointManager::CONDITION_ANY;
}

void BaseRedPointReceiver::OnEnable() {
    RedPointManager::Instance().RegisteInstance(*this);
}

void BaseRedPointReceiver::OnDisable() {
    RedPointManager::Instance().UnRegisteInstance(*this);
}

void BaseRedPointReceiver::UpdateState() {
    OnRedPointChangeState(RedPointMutexGroup_ ? RedPointMutexGroup_->IsActiveInGroup(*this)
                                              : IsActiveInStore());
}

void BaseRedPointReceiver::OnRedPointChangeState(bool isActive) {
    IsActiveShow_ = isActive;
    SetActiveTry(RedPoint_, isActive);
}

// The state is stored first, since the refresh reads it back. Members of a mutex group may belong
// to different red-dot groups, so the refresh then has to go through all of them.
void BaseRedPointReceiver::SetRedPointActive(bool isActive) {
    RedPointManager::Instance().SetRedPointActive(Group_, GetCondition(), isActive);
    if (RedPointMutexGroup_)
        RedPointMutexGroup_->UpdateStates();
    else
        RedPointManager::Instance().UpdateState(Group_);
}

bool BaseRedPointReceiver::IsActiveInStore() const {
    return RedPointManager::Instance().IsRedPointActive(Group_, GetCondition());
}

void BaseRedPointReceiver::JoinMutexGroup(RedPointReceiverMutexGroup& group) {
    RedPointMutexGroup_ = group;
}

} // namespace quorin
