/*
 * Hands rectangles to a ShelfSpace in order and checks the corners that Take returns, first
 * against places worked out by hand, then against rules that hold for any sizes. An answer depends
 * on the rectangles placed before it, so each case and the random run begin with a space of their
 * own.
 */
#include "engine/host/render/ShelfSpace.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quorin {
namespace {

struct Rectangle {
    int width;
    int height;
    /// Where it goes; x = -1 for no room.
    int x;
    int y;
};

struct PackingCase {
    const char* name;
    std::vector<Rectangle> rectangles;
};

// Of the rows 40 tall at y = 0 and 32 tall at y = 40, a height of 31 takes the second, the closer
// fit, while 33 fits only the first. A new row needs its whole height below the last one: 60 + 50
// is more than 100.
TEST(ShelfSpaceTest, PutsEachRectangleOnARowThatSuitsItOrOnANewOne) {
    // On a space of 100 by 100.
    const std::vector<PackingCase> cases = {
        {"a row fills from the left", {{40, 30, 0, 0}, {40, 30, 40, 0}, {40, 30, 0, 30}}},
        {"a shorter one joins a row a little taller", {{40, 30, 0, 0}, {40, 24, 40, 0}}},
        {"a much shorter one opens a row of its own", {{40, 60, 0, 0}, {40, 10, 0, 60}, {40, 10, 40, 60}}},
        {"a taller one never joins a lower row", {{40, 20, 0, 0}, {40, 30, 0, 20}}},
        {"the least tall row that suits is taken",
         {{90, 40, 0, 0}, {90, 32, 0, 40}, {10, 31, 90, 40}, {10, 33, 90, 0}}},
        {"nothing when no row has room and none is left below", {{100, 60, 0, 0}, {10, 50, -1, -1}}},
        {"nothing for what is larger than the space",
         {{101, 10, -1, -1}, {10, 101, -1, -1}, {100, 100, 0, 0}}},
        {"nothing for an empty rectangle", {{0, 10, -1, -1}, {10, 0, -1, -1}}},
    };
    for (const PackingCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ShelfSpace space(100, 100);
        for (const Rectangle& rectangle : testCase.rectangles) {
            const auto corner = space.Take(rectangle.width, rectangle.height);
            // The case goes on after a refusal, which must use up no room: 100x100 still gets the
            // corner (0, 0) after two that are too large.
            if (rectangle.x < 0) {
                EXPECT_FALSE(corner) << rectangle.width << "x" << rectangle.height;
                continue;
            }
            ASSERT_TRUE(corner) << rectangle.width << "x" << rectangle.height;
            EXPECT_EQ(corner->x, rectangle.x);
            EXPECT_EQ(corner->y, rectangle.y);
        }
    }
}

TEST(ShelfSpaceTest, RectanglesOfAnySizeNeverOverlapOrLeaveTheSpace) {
    constexpr int kSide = 512;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(1, 120);
    ShelfSpace space(kSide, kSide);
    std::vector<std::vector<bool>> taken(kSide, std::vector<bool>(kSide));
    int placed = 0;
    // With an average area near 3,660, 400 attempts ask for over five times the 512 by 512 units,
    // so refusals occur too.
    for (int attempt = 0; attempt < 400; ++attempt) {
        const int width = length(random);
        const int height = length(random);
        const auto corner = space.Take(width, height);
        if (!corner)
            continue;
        ++placed;
        // The bounds are asserted first because they keep the indices into taken valid.
        ASSERT_GE(corner->x, 0);
        ASSERT_GE(corner->y, 0);
        ASSERT_LE(corner->x + width, kSide);
        ASSERT_LE(corner->y + height, kSide);
        for (int y = corner->y; y < corner->y + height; ++y)
            for (int x = corner->x; x < corner->x + width; ++x) {
                ASSERT_FALSE(taken[y][x]) << "at " << x << ", " << y;
                taken[y][x] = true;
            }
    }
    // Without this, a Take that refused everything would pass.
    EXPECT_GT(placed, 20);
}

} // namespace
} // namespace quorin
