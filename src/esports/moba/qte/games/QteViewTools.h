#pragma once

#include "engine/base/Ref.h"

#include <string_view>
#include <vector>

namespace quorin {

class Node;

/// Hides the player's controls of a quick-time game once it is over. A missing one is logged and skipped.
void HidePlayerHandles(const std::vector<Ref<Node>>& handles);

/// Plays a state of the character look below `figure`, if it has one.
void PlayLook(const Ref<Node>& figure, std::string_view state);

/// Freezes or thaws the character look below `figure`.
void FreezeLook(const Ref<Node>& figure, bool frozen);

} // namespace quorin
