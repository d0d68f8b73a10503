#include "engine/host/render/Mipmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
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

/// A picture shrunk in bands of `bandRows` rows, as its rows arrive: each texel's grey, and its size.
struct Shrunk {
    int width = 0;
    int height = 0;
    std::vector<int> grey;
};

Shrunk Shrink(const std::vector<int>& grey, int width, double scale, int margin, int bandRows) {
    const int height = static_cast<int>(grey.size()) / width;
    Shrunk shrunk{ShrinkingRows::Side(width, scale, margin), ShrinkingRows::Side(height, scale, margin), {}};
    shrunk.grey.assign(static_cast<std::size_t>(shrunk.width) * shrunk.height, -1);
    ShrinkingRows rows(width, height, scale, margin, [&](std::span<const std::uint8_t> rgba, int top) {
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(shrunk.width) * 4);
        for (int x = 0; x < shrunk.width; ++x) {
            // The four channels go alike.
            EXPECT_EQ(rgba[x * 4], rgba[x * 4 + 3]) << x << ", " << top;
            shrunk.grey[static_cast<std::size_t>(top) * shrunk.width + x] = rgba[x * 4];
        }
    });
    const std::vector<std::uint8_t> rgba = Picture(grey);
    for (int top = 0; top < height; top += bandRows) {
        const int rowsNow = std::min(bandRows, height - top);
        rows.Add(std::span(rgba).subspan(static_cast<std::size_t>(top) * width * 4,
                                         static_cast<std::size_t>(rowsNow) * width * 4));
    }
    rows.Finish();
    return shrunk;
}

// A picture shrunk by any scale is the mean of what each smaller texel covers, whole rows and parts of
// rows, in whatever bands its rows come; every row of it is given once, with the clear margin around it.
TEST(MipmapTest, ShrinksAPictureToTheMeanOfWhatEachTexelCovers) {
    struct Case {
        const char* name;
        int width;
        std::vector<int> grey;
        double scale;
        int margin;
        Shrunk shrunk;
    };
    const std::vector<Case> cases = {
        {"halved, four to a texel", 2, {0, 40, 80, 120}, 0.5, 0, {1, 1, {60}}},
        {"three to two, a texel and a half each", 3, {0, 30, 90}, 2.0 / 3, 0, {2, 1, {10, 70}}},
        {"a part texel left at the end", 3, {90, 90, 30}, 0.5, 0, {2, 1, {90, 30}}},
        {"rows as columns", 1, {0, 30, 90}, 2.0 / 3, 0, {1, 2, {10, 70}}},
        {"one clear texel around", 2, {200, 200, 200, 200}, 0.5, 1, {3, 3, {0, 0, 0, 0, 200, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases)
        for (const int bandRows : {1, 2, 64}) {
            SCOPED_TRACE(testing::Message() << c.name << ", bands of " << bandRows);
            const Shrunk shrunk = Shrink(c.grey, c.width, c.scale, c.margin, bandRows);
            EXPECT_EQ(shrunk.width, c.shrunk.width);
            EXPECT_EQ(shrunk.height, c.shrunk.height);
            EXPECT_EQ(shrunk.grey, c.shrunk.grey);
        }
    // A large plain picture stays plain, whatever the scale: no texel is given a weight twice or left out.
    for (const double scale : {0.84, 0.71, 0.59}) {
        SCOPED_TRACE(scale);
        const Shrunk plain = Shrink(std::vector<int>(97 * 61, 180), 97, scale, 0, 16);
        EXPECT_EQ(plain.grey, std::vector<int>(plain.grey.size(), 180));
    }
}

// A level halved from rows as they come is the level halved from the whole, for even, odd and thin sides
// and two levels down, and no more than the two rows it samples and one more are kept: a large sprite
// wanted at a smaller level is not held at full size.
TEST(MipmapTest, HalvesRowsAsTheyComeAsItHalvesTheWhole) {
    const std::vector<std::pair<int, int>> sizes = {{8, 6}, {7, 5}, {5, 9}, {1, 7}, {6, 1}, {33, 17}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t at = 0; at < rgba.size(); ++at)
            rgba[at] = static_cast<std::uint8_t>((at * 37 + at / 7 * 11) % 251);
        const Bitmap half = HalvePicture(rgba, width, height);
        const Bitmap quarter = HalvePicture(half.rgba, half.width, half.height);
        std::vector<std::uint8_t> second;
        int mostKept = 0;
        HalvingRows lower(half.width, half.height, [&](std::span<const std::uint8_t> row, int top) {
            EXPECT_EQ(static_cast<std::size_t>(top) * row.size(), second.size());
            second.insert(second.end(), row.begin(), row.end());
        });
        std::vector<std::uint8_t> first;
        HalvingRows upper(width, height, [&](std::span<const std::uint8_t> row, int top) {
            EXPECT_EQ(static_cast<std::size_t>(top) * row.size(), first.size());
            first.insert(first.end(), row.begin(), row.end());
            lower.Add(row);
            mostKept = std::max(mostKept, lower.KeptRows());
        });
        const auto rowBytes = static_cast<std::size_t>(width) * 4;
        for (int row = 0; row < height; ++row) {
            upper.Add(std::span(rgba).subspan(row * rowBytes, rowBytes));
            mostKept = std::max(mostKept, upper.KeptRows());
        }
        EXPECT_EQ(first, half.rgba);
        EXPECT_EQ(second, quarter.rgba);
        EXPECT_EQ(lower.HalfWidth(), quarter.width);
        EXPECT_EQ(lower.HalfHeight(), quarter.height);
        EXPECT_LE(mostKept, 3);
    }
}

} // namespace
} // namespace quorin
