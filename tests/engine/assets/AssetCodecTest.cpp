#include "engine/assets/AssetCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace quorin {
namespace {

/// A sprite of `width` by `height` texels whose every byte tells where it is.
Bitmap Numbered(int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t at = 0; at < bitmap.rgba.size(); ++at)
        bitmap.rgba[at] = static_cast<std::uint8_t>(at * 7 + at / 1024);
    return bitmap;
}

/// A page with room for the sprite and its gutter.
Bitmap PageFor(const Bitmap& sprite) {
    const int width = sprite.width + 2 * kSpriteGutter;
    const int height = sprite.height + 2 * kSpriteGutter;
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

// Texels are unpacked a few rows at a time: sprites smaller and far larger than those rows, and a row
// wider than all of them, must come out whole, each row in its place.
TEST(AssetCodecTest, TexelsComeOutInTheirPlaceWhateverTheSpriteSize) {
    for (const auto [width, height] : {std::pair{1, 1}, {3, 5}, {200, 700}, {40000, 2}}) {
        const Bitmap sprite = Numbered(width, height);
        Bitmap page = PageFor(sprite);
        DecodeTexels(EncodeTexels(sprite), {kSpriteGutter, kSpriteGutter, width, height}, page);
        for (int row = 0; row < height; ++row)
            ASSERT_EQ(std::memcmp(&page.rgba[((row + kSpriteGutter) * page.width + kSpriteGutter) * 4],
                                  &sprite.rgba[static_cast<std::size_t>(row) * width * 4],
                                  static_cast<std::size_t>(width) * 4),
                      0)
                << width << "x" << height << ", row " << row;
    }
}

TEST(AssetCodecTest, TexelsOfAnotherSizeOrCutShortAreDamaged) {
    const Bitmap sprite = Numbered(300, 400);
    const std::string body = EncodeTexels(sprite);
    Bitmap page = PageFor(sprite);
    const TexelRect place{kSpriteGutter, kSpriteGutter, 300, 400};
    EXPECT_THROW(DecodeTexels(body.substr(0, body.size() / 2), place, page), std::runtime_error);
    EXPECT_THROW(DecodeTexels(body, {kSpriteGutter, kSpriteGutter, 300, 399}, page), std::runtime_error);
    EXPECT_THROW(DecodeTexels(body, {kSpriteGutter, kSpriteGutter, 300, 300}, page), std::runtime_error);
    Bitmap larger = PageFor(Numbered(300, 401));
    EXPECT_THROW(DecodeTexels(body, {kSpriteGutter, kSpriteGutter, 300, 401}, larger), std::runtime_error);
    EXPECT_THROW(DecodeTexels("not texels", place, page), std::runtime_error);
}

} // namespace
} // namespace quorin
