/*
 * Spawns visitors at the entrance and lists them until they are removed, and takes the count from
 * that same list.
 */
#include "characters/expatriates/ExpatriatesFactory.h"

#include "characters/base/HallCharacters.h"
#include "characters/expatriates/ExpatriatesNode.h"
#include "engine/base/Log.h"

namespace quorin {

Ref<ExpatriatesNode> ExpatriatesFactory::SpawnExpatriates(const std::string& targetID) {
    if (targetID.empty()) {
        LogWarning("==创建外派人员错误,外派人员ID 为NULL");
        return {};
    }
    const Ref<Node> instance = SpawnAtEntrance("Agent_Expatriates_AStar", "Expatriates");
    if (!instance)
        return {};
    // The count is taken before he is listed, so the first visitor is named Expatriates_0.
    instance->SetName(Format("Expatriates_{0}", SpawnCusAmount()));

    const Ref<ExpatriatesNode> visitor = instance->Get<ExpatriatesNode>();
    Expatriates_.push_back(visitor);
    // Listed before he gets his id: a visitor whose id has no row destroys himself through
    // RemoveNode, which must find him here.
    visitor->SetID(targetID);
    return visitor;
}

void ExpatriatesFactory::RemoveNode(const ExpatriatesNode& node) {
    std::erase(Expatriates_, &node);
}

std::vector<Ref<ExpatriatesNode>> ExpatriatesFactory::GetExpatriates() const {
    std::vector<Ref<ExpatriatesNode>> present = Expatriates_;
    // Filters the copy, so entries whose node has gone are left out without changing the stored
    // list.
    std::erase_if(present, [](const auto& visitor) { return !visitor; });
    return present;
}

} // namespace quorin
