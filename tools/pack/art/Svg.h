#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// The sprite that the attributes of an SVG's root describe, with the size of its texels but no
/// place on a page yet. Throws on a missing size or a malformed attribute.
Sprite DescribeSvg(std::string name, std::string_view svg);

/// Draws the SVG to fill a bitmap of that size. Safe on any thread.
Bitmap RasteriseSvg(std::string_view svg, int width, int height);

} // namespace quorin
