#pragma once

#include "engine/assets/AssetTypes.h"

#include <optional>
#include <string_view>

namespace quorin {

/// The premultiplied pixels of a PNG or JPEG file. Nothing for other bytes, or a picture too large to draw.
std::optional<Bitmap> DecodePictureFile(std::string_view bytes);

} // namespace quorin
