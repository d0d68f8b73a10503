#pragma once

#include <functional>
#include <string>

namespace quorin {

class Node;

/// What a match's scenes must hold for their code: a little map with every point of both sides, and a bush
/// game with an anchor for each of its bushes. `report` gets one sentence for each breach.
void CheckMatchScene(const Node& root, const std::function<void(const std::string&)>& report);

} // namespace quorin
