#pragma once

#include <functional>
#include <string>

namespace quorin {

class Node;

/// A duel and its shard cards go on when their clips raise the events that the code waits for: the round
/// result's end, the next title's relay and the cards' reveal. A graph without one would leave each step to
/// its deadline, so the build refuses it. `report` gets one sentence for each breach.
void CheckDuelScene(const Node& root, const std::function<void(const std::string&)>& report);

} // namespace quorin
