/*
 * Checks FindPath on small grids with known answers, then in random rooms by sampling points along
 * each leg. A path leaves out its start and lists the points to walk to, so its last point is
 * where the walk ends.
 */
#include "engine/paths/PathSearch.h"

#include "engine/base/Random.h"
#include "engine/paths/CellGrid.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

const Rect kRoom{{0, 0}, {10, 10}};

TEST(PathSearchTest, WalksRoundAWallByItsCornersOnly) {
    // The wall leaves only y from 8 to 10 open, so the first corner must lie there.
    const CellGrid grid(kRoom, 1, {{{4, 0}, {6, 8}}});
    const std::vector<Vec2> path = FindPath(grid, {1.2f, 1.2f}, {8.3f, 1.3f});
    ASSERT_LE(path.size(), 4U);
    EXPECT_GE(path[0].y, 8);
    EXPECT_EQ(path.back(), Vec2(8.3f, 1.3f));
}

TEST(PathSearchTest, AlwaysEndsOnTheNearestCellThatCanBeReached) {
    // A full wall at x = 6, a table, and a one-cell nook in the top left corner.
    const CellGrid grid(kRoom, 1, {{{6, 0}, {7, 10}}, {{2, 2}, {4, 4}}, {{0, 8}, {2, 9}}, {{1, 9}, {2, 10}}});
    // A goal that is blocked gives way to a cell's centre: (3.9, 2.5) lies in the table, and the
    // open cell beside it is centred on (4.5, 2.5). The last start is nearest to the nook's centre
    // (0.5, 9.5), but the nook is closed in, so the search must set out from another cell to reach
    // (5, 5).
    const struct {
        const char* what;
        Vec2 from, to, end;
    } cases[] = {
        {"blocked goal", {0.5f, 0.5f}, {3.9f, 2.5f}, {4.5f, 2.5f}},
        {"walled-off goal", {0.5f, 0.5f}, {9.5f, 5.5f}, {5.5f, 5.5f}},
        {"goal off the grid", {0.5f, 0.5f}, {4.5f, -30}, {4.5f, 0.5f}},
        {"start off the grid", {-5, 5.5f}, {5, 5}, {5, 5}},
        {"blocked start beside a nook", {0.5f, 8.9f}, {5, 5}, {5, 5}},
    };
    for (const auto& [what, from, to, end] : cases)
        EXPECT_EQ(FindPath(grid, from, to).back(), end) << what;
    EXPECT_TRUE(FindPath(CellGrid(kRoom, 1, {kRoom}), {1, 1}, {2, 2}).empty());
}

TEST(PathSearchTest, NeverCrossesFurniture) {
    Random random(7);
    const auto anywhere = [&] { return Vec2{random.Range(0.f, 10.f), random.Range(0.f, 10.f)}; };
    for (int room = 0; room < 200; ++room) {
        std::vector<Rect> furniture;
        for (int piece = 0; piece < 14; ++piece)
            furniture.push_back(Rect::FromCenter(anywhere(), {2, 1}));
        const CellGrid grid(kRoom, 0.5f, furniture);
        Vec2 from = grid.Centre(*grid.Foothold(anywhere()));
        for (const Vec2 corner : FindPath(grid, from, anywhere())) {
            // A line may graze the very corner of a cell, so the samples avoid round shares.
            for (float share = 0.0037f; share < 1; share += 0.0213f)
                ASSERT_TRUE(grid.IsOpenAt(glm::mix(from, corner, share))) << "room " << room;
            // The next leg begins where this one ended, as the path holds end points only.
            from = corner;
        }
    }
}

} // namespace
} // namespace quorin
