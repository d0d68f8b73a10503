#pragma once

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// A sprite's room on its page, its gutter included, starts and ends in steps of this many texels, so that
/// two levels of mipmaps of the room are those of the page.
inline constexpr int kSpriteRoomStep = 4;

/// The texels of a side of a sprite's room: the sprite, its gutters and blank texels up to a step.
constexpr int SpriteRoom(int texels) {
    return (texels + 2 * kSpriteGutter + kSpriteRoomStep - 1) / kSpriteRoomStep * kSpriteRoomStep;
}

} // namespace quorin
