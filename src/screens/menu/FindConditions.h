#pragma once

#include <string>
#include <vector>

namespace quorin {

struct CfgCondition;

/// What a locked card says of the conditions that reveal it: the members that it takes, or just "Locked".
std::string GetLockCaption(const std::vector<CfgCondition>& finds);
/// Tells the player the first of them that he has not met.
void ExplainLock(const std::vector<CfgCondition>& finds);

} // namespace quorin
