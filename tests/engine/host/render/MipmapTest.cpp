#include "engine/host/render/Mipmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin {
namespace {

struct HalvingCase {
    const char* name;
    int width;
    int height;
    /// Each texel's four channels alike.
    std::vector<int> grey;
    int halfWidth;
    int halfHeight;
    std::vector<int> halfGrey;
};

std::vector<std::uint8_t> Picture(const std::vector<int>& grey) {
    std::vector<std::uint8_t> rgba;
    for (const int value : grey)
        rgba.insert(rgba.end(), 4, static_cast<std::uint8_t>(value));
    return rgba;
}

TEST(MipmapTest, HalvesAPictureAsTheGraphicsDriverWould) {
    const std::vector<HalvingCase> cases = {
        // Each of the three blends rounds a half up, as the driver does; a plain mean would give 0.
        {"a square of four", 2, 2, {1, 0, 0, 0}, 1, 1, {1}},
        {"rows kept apart", 4, 2, {0, 0, 100, 100, 10, 10, 120, 120}, 2, 1, {5, 110}},
        {"columns kept apart", 2, 4, {0, 0, 20, 20, 60, 60, 100, 100}, 1, 2, {10, 80}},
        {"an odd side samples between texels", 3, 1, {0, 90, 30}, 1, 1, {90}},
        {"five to two, weighted by distance", 5, 1, {0, 40, 80, 120, 100}, 2, 1, {30, 115}},
        {"a single texel stays", 1, 1, {77}, 1, 1, {77}},
        {"a thin strip keeps one row", 4, 1, {10, 20, 30, 40}, 2, 1, {15, 35}},
    };
    for (const HalvingCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const Bitmap half = HalvePicture(Picture(testCase.grey), testCase.width, testCase.height);
        EXPECT_EQ(half.width, testCase.halfWidth);
        EXPECT_EQ(half.height, testCase.halfHeight);
        EXPECT_EQ(half.rgba, Picture(testCase.halfGrey));
    }
}

TEST(MipmapTest, KeepsTheChannelsApart) {
    const std::vector<std::uint8_t> pair = {10, 20, 30, 40, 50, 60, 70, 80};
    EXPECT_EQ(HalvePicture(pair, 2, 1).rgba, (std::vector<std::uint8_t>{30, 40, 50, 60}));
}

} // namespace
} // namespace quorin
