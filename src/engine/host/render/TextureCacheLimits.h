#pragma once

#include "engine/draw/list/LiveTexture.h"

// What the four parts of the texture cache share: the size of a texel and the depth of the mipmaps.
namespace quorin::texture_cache {

inline constexpr int kTexelBytes = sizeof(Texel);
/// Deeper levels would reach across the gutters between sprites.
inline constexpr int kDeepestMipmap = 2;
/// The side of a sheet in its own texels: large enough that a scene's sprites share few, small enough that
/// the room left on the last one costs little.
inline constexpr int kSheetTexels = 1024;

} // namespace quorin::texture_cache
