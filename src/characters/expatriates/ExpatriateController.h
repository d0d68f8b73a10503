#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

class ExpatriatesNode;
struct ExpatriatesUserDataArgs;

/// Knows which errands are on offer and which is under way.
class ExpatriateController : public Singleton<ExpatriateController> {
public:
    /// Ids, in the order of the table.
    std::vector<std::string> GetAllMeetConditionExpatriate() const;
    /// Brings someone in with a random offer. Empty when there is none.
    Ref<ExpatriatesNode> CreateExpatriateNode() const;

    /// Null when no errand is under way.
    const ExpatriatesUserDataArgs* GetRunningMission() const;
    /// Whether there is one, and its end has passed.
    bool IsMissionOver() const;
};

} // namespace quorin
