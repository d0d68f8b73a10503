/*
 * Decides which of several badges shows a shared dot. Once `InitMembers` has joined the members to
 * this group, their refreshes ask `IsActiveInGroup` instead of reading the store alone.
 */
#include "core/redpoint/badges/RedPointReceiverMutexGroup.h"

#include "core/redpoint/badges/BaseRedPointReceiver.h"
#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(RedPointReceiverMutexGroup)

void RedPointReceiverMutexGroup::InitMembers(bool includeChildren) {
    // Runs when built and again when created; a list that is already filled is kept, and its
    // members only join again.
    if (Members.empty()) {
        Members = includeChildren ? GetNode().GetAllInChildren<BaseRedPointReceiver>()
                                  : GetNode().GetAll<BaseRedPointReceiver>();
    }
    for (const auto& member : Members)
        member->JoinMutexGroup(*this);
}

bool RedPointReceiverMutexGroup::IsActiveInGroup(const BaseRedPointReceiver& target) const {
    const auto outranksTarget = [&](const auto& member) {
        return member && member->Priority() > target.Priority();
    };
    const auto isLit = [](const auto& member) { return member && member->IsActiveInStore(); };
    // With priorities 1, 2 and 2 and only the first one's state lit, both badges of priority 2
    // show and the first stays hidden.
    return target.Priority() > 0 && std::ranges::none_of(Members, outranksTarget) &&
           std::ranges::any_of(Members, isLit);
}

void RedPointReceiverMutexGroup::UpdateStates() const {
    for (const auto& member : Members) {
        if (member)
            RedPointManager::Instance().UpdateState(member->Group());
    }
}

} // namespace quorin
