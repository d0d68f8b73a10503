#include "engine/assets/AssetCodec.h"
#include "engine/assets/SpriteRoom.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>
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

// A sprite is decoded while the next scene's sheets are made, and what its decoder holds adds to the peak:
// a backdrop of 4 MiB comes out whole from a decoder that refuses windows over 256 KiB.
TEST(AssetCodecTest, ALargeSpriteIsDecodedWithASmallWindow) {
    const Bitmap sprite = Numbered(2048, 512);
    const std::string body = EncodeTexels(sprite);
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    ASSERT_EQ(ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, 18)), 0U);
    std::vector<std::uint8_t> texels(sprite.rgba.size());
    ZSTD_inBuffer in{body.data(), body.size(), 0};
    // A few rows at a time, as the game decodes it: given room for all of it, a decoder needs no window.
    constexpr std::size_t kRowsBytes = 64 * 1024;
    std::size_t left = 1;
    for (std::size_t at = 0; at < texels.size() && left != 0 && !ZSTD_isError(left);) {
        ZSTD_outBuffer out{&texels[at], std::min(kRowsBytes, texels.size() - at), 0};
        left = ZSTD_decompressStream(stream.get(), &out, &in);
        at += out.pos;
    }
    ASSERT_EQ(ZSTD_isError(left), 0U) << ZSTD_getErrorName(left);
    EXPECT_EQ(texels, sprite.rgba);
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

// A large sprite is unpacked a band of rows at a time, and each band must be those rows of the room that
// the whole sprite makes, its gutter filled, above and below too, wherever a band ends.
TEST(AssetCodecTest, ARoomInBandsIsTheRoomDecodedWhole) {
    struct BandCase {
        int width;
        int height;
        int bandRows;
    };
    const std::vector<BandCase> cases = {
        {1, 1, 256},     // one band
        {3, 5, 4},       // the gutter above spans the first band whole
        {200, 700, 256}, // bands that end inside the sprite
        {37, 250, 256},  // the gutter below crosses from one band to the next
        {64, 248, 256},  // the sprite and its gutter fill the first band exactly
    };
    for (const BandCase& band : cases) {
        SCOPED_TRACE(testing::Message() << band.width << "x" << band.height << " in " << band.bandRows);
        const Bitmap sprite = Numbered(band.width, band.height);
        const std::string body = EncodeTexels(sprite);
        Bitmap whole{SpriteRoom(band.width), SpriteRoom(band.height), {}};
        whole.rgba.resize(static_cast<std::size_t>(whole.width) * whole.height * 4);
        DecodeTexels(body, {kSpriteGutter, kSpriteGutter, band.width, band.height}, whole);
        std::vector<std::uint8_t> joined;
        int expectedTop = 0;
        DecodeRoomInBands(body, band.width, band.height, band.bandRows, [&](const Bitmap& rows, int top) {
            EXPECT_EQ(top, expectedTop);
            EXPECT_EQ(rows.width, whole.width);
            EXPECT_LE(rows.height, band.bandRows);
            expectedTop += rows.height;
            joined.insert(joined.end(), rows.rgba.begin(), rows.rgba.end());
        });
        EXPECT_EQ(expectedTop, whole.height);
        EXPECT_TRUE(joined == whole.rgba);
    }
    const std::string body = EncodeTexels(Numbered(30, 40));
    const auto ignore = [](const Bitmap&, int) {};
    EXPECT_THROW(DecodeRoomInBands(body.substr(0, body.size() / 2), 30, 40, 8, ignore), std::runtime_error);
    EXPECT_THROW(DecodeRoomInBands(body, 30, 39, 8, ignore), std::runtime_error);
    EXPECT_THROW(DecodeRoomInBands(body, 30, 41, 8, ignore), std::runtime_error);
}

} // namespace
} // namespace quorin
