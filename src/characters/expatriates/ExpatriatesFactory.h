#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace quorin {

class ExpatriatesNode;

/// Brings in the visitors who offer an errand or return from one.
class ExpatriatesFactory {
public:
    Ref<ExpatriatesNode> SpawnExpatriates(const std::string& targetID);
    void RemoveNode(const ExpatriatesNode& node);

    /// Those in the hall.
    std::vector<Ref<ExpatriatesNode>> GetExpatriates() const;
    int SpawnCusAmount() const { return static_cast<int>(GetExpatriates().size()); }

private:
    std::vector<Ref<ExpatriatesNode>> Expatriates_;
};

} // namespace quorin
