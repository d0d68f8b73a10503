#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// The next smaller level of a texture's mipmaps, from `width` by `height` premultiplied RGBA texels: half as
/// wide and as high, rounded down but at least one texel, each texel the filtered sample that the graphics
/// card's own halving takes (the mean of four where both sides are even).
Bitmap HalvePicture(std::span<const std::uint8_t> rgba, int width, int height);

} // namespace quorin
