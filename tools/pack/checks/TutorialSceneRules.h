#pragma once

#include <functional>
#include <string>

namespace quorin {

class Node;

/// What the tutorials take for granted about a built template, which no table check can see. Nothing in
/// a tutorial times out, so each breach would leave a new player stuck under the mask.
/// `report` gets one sentence for each breach.
void CheckTutorialScene(const Node& root, const std::function<void(const std::string&)>& report);

} // namespace quorin
