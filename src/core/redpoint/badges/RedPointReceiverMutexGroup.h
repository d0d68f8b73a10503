#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace quorin {

class BaseRedPointReceiver;

/// Lets several badges share one dot. While the state of any member is lit, the members of the greatest
/// priority show it, and no others; priority 0 never shows.
class RedPointReceiverMutexGroup : public Component {
public:
    /// Unless the template has listed the members, takes the badges on this node, or also those below it.
    void InitMembers(bool includeChildren);

    bool IsActiveInGroup(const BaseRedPointReceiver& target) const;
    /// Refreshes the red-dot group of every member.
    void UpdateStates() const;

private:
    FIELDS(Members)

    void OnBuilt() override { InitMembers(false); }
    void OnCreate() override { InitMembers(false); }

    std::vector<Ref<BaseRedPointReceiver>> Members;
};

} // namespace quorin
