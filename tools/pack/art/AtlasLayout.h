#pragma once

#include <vector>

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// Gives each sprite of one atlas its page and its place there, numbering pages from `firstPage`,
/// and answers the next free page number.
///
/// Small sprites share as few pages as they can, since a change of page costs a draw call. A
/// backdrop gets a page to itself, so that one which is not on show takes no memory.
int LayOutAtlas(const std::vector<Sprite*>& sprites, int firstPage);

} // namespace quorin
