#pragma once

#include "engine/base/AssetName.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// A rectangle of an atlas page in texels, counted from the top left.
struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The borders of a nine-slice in reference pixels. Zeros mean that the axis has no borders.
struct SpriteSlice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// How far a sprite's edge texels are repeated around it: enough for two mipmap levels.
inline constexpr int kSpriteGutter = 4;

/// One picture of an atlas page.
struct Sprite {
    std::string name;
    int page = 0;
    TexelRect texels;
    float width = 0; ///< Reference pixels; most sprites have two texels to each.
    float height = 0;
    float pivotX = 0; ///< Reference pixels from the left edge.
    float pivotY = 0; ///< Reference pixels down from the top edge.
    SpriteSlice slice;
    /// Every texel is fully opaque, so that the sprite hides whatever lies under it.
    bool isOpaque = false;
    /// Every texel, its gutter's too, is opaque white: tinted, the sprite is a rectangle of one colour.
    bool isPlain = false;
};

/// The longest side of a texture, which every device that we run on can hold.
inline constexpr int kMaxPageSize = 4096;

/// The size of one texture, in texels.
struct AtlasPage {
    int width = 0;
    int height = 0;
};

/// Rows from the top, four bytes R, G, B, A to a texel, with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Sound {
    std::string name;
    float seconds = 0;
    /// Music is FLAC and best decoded as it plays; all else is 16-bit WAV. Both are 44.1 kHz.
    bool isCompressed = false;
};

/// A text or table of a bundle.
struct DataAsset {
    std::string name;
    std::string text;
};

} // namespace quorin
