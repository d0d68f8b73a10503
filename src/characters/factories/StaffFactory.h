#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>

namespace quorin {

class IStaffBehaviour;
class StaffNode;
struct Sprite;

/// Keeps one member of staff for each role.
class StaffFactory : public Object {
public:
    /// One who is not in the hall appears at the entrance.
    Ref<StaffNode> GetOrCreateStaff(const std::string& staffID);
    /// Sends the repairman to a seat. While he is at work he stays where he is, and neither action runs.
    Ref<StaffNode> CreateStaffRepareMan(Vec2 position, Callback<> onPcRepareStart,
                                        Callback<> onPcRepareComplete);
    /// Null for an id that no behaviour answers to.
    std::shared_ptr<IStaffBehaviour> NewBehaviour(const std::string& id) const;

    /// A customer's portrait, or that of a stranger.
    const Sprite* LoadItemIcon(std::string_view id) const;

private:
    std::map<std::string, Ref<StaffNode>> InstancesDic_;
};

} // namespace quorin
