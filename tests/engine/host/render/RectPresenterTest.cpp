/*
 * Checks how RectPresenter::Join trades extra pixels for fewer copies. One test compares exact
 * results from a table, with the price of a copy fixed at 100 pixels. The other leaves the price
 * at its default and checks properties instead: fewer rectangles, a bounded growth in area and no
 * pixel lost.
 */
#include "engine/host/render/x11/RectPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quorin {
namespace {

// SDL counts a rectangle's right and bottom edges as outside, which matches the half-open pixel
// loops of the caller.
bool Covers(const std::vector<SDL_Rect>& joined, int x, int y) {
    const SDL_Point point{x, y};
    for (const SDL_Rect& rect : joined)
        if (SDL_PointInRect(&point, &rect))
            return true;
    return false;
}

// Overlaps count once for each rectangle, as the pixels copied would. The sum is widened before
// multiplying.
std::int64_t AreaOf(const std::vector<SDL_Rect>& rects) {
    std::int64_t area = 0;
    for (const SDL_Rect& rect : rects)
        area += std::int64_t{rect.w} * rect.h;
    return area;
}

struct JoinCase {
    const char* name;
    // Order matters in `joined`: results are compared index by index.
    std::vector<SDL_Rect> rects;
    std::vector<SDL_Rect> joined;
};

TEST(RectPresenterTest, JoinsRectanglesIntoFewerCopiesOnlyWhereTheyAddFewPixels) {
    // With 100 pixels to spare for a copy saved.
    const std::vector<JoinCase> cases = {
        {"two side by side are one copy", {{0, 0, 16, 16}, {16, 0, 16, 16}}, {{0, 0, 32, 16}}},
        {"a run over a wider run is one copy when the corners are few pixels",
         {{0, 0, 16, 16}, {0, 16, 20, 16}},
         {{0, 0, 20, 32}}},
        {"two far apart stay two",
         {{0, 0, 16, 16}, {200, 300, 16, 16}},
         {{0, 0, 16, 16}, {200, 300, 16, 16}}},
        {"a corner of many pixels is not copied for nothing",
         {{0, 0, 16, 16}, {16, 16, 16, 16}},
         {{0, 0, 16, 16}, {16, 16, 16, 16}}},
        {"three in a row are one, the nearest joined first",
         {{0, 0, 10, 10}, {30, 0, 10, 10}, {12, 0, 10, 10}},
         {{0, 0, 40, 10}}},
        {"empty ones are left out", {{5, 5, 0, 10}, {1, 1, 4, 4}, {9, 9, 3, 0}}, {{1, 1, 4, 4}}},
        {"none is none", {}, {}},
    };
    for (const JoinCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The 20x32 box holds 640 pixels against 256 + 320 apart, 64 more, so it is joined; the
        // diagonal pair's box would add 512, so it is not.
        const std::vector<SDL_Rect> joined = RectPresenter::Join(testCase.rects, 100);
        // Stops here on a mismatch, since the loop indexes both lists.
        ASSERT_EQ(joined.size(), testCase.joined.size());
        for (std::size_t at = 0; at < joined.size(); ++at)
            EXPECT_TRUE(SDL_RectEquals(&joined[at], &testCase.joined[at]))
                << joined[at].x << "," << joined[at].y << " " << joined[at].w << "x" << joined[at].h;
    }
}

TEST(RectPresenterTest, WhatIsJoinedCoversEveryPixelOfTheChangeAndAddsLittle) {
    // The cells of a walker and a few things beside it, as a picture's change gathers them.
    std::vector<SDL_Rect> rects;
    // Six touching rows of uneven left edge and width, so joining them has corners to pay for.
    for (int row = 0; row < 6; ++row)
        rects.push_back({96 + 16 * (row % 2), 400 + 16 * row, 48 + 16 * (row % 3), 16});
    rects.push_back({0, 0, 32, 16});
    rects.push_back({608, 1100, 32, 32});
    rects.push_back({300, 700, 16, 64});
    const std::vector<SDL_Rect> joined = RectPresenter::Join(rects);
    // Without this, a Join that returned its input unchanged would pass the other checks.
    EXPECT_LT(joined.size(), rects.size());
    // Each rectangle saved may add at most the price of one copy.
    EXPECT_LE(AreaOf(joined), AreaOf(rects) + std::int64_t{RectPresenter::kPixelsForACopy} *
                                                  static_cast<std::int64_t>(rects.size() - joined.size()));
    for (const SDL_Rect& rect : rects)
        for (int y = rect.y; y < rect.y + rect.h; ++y)
            for (int x = rect.x; x < rect.x + rect.w; ++x)
                ASSERT_TRUE(Covers(joined, x, y)) << x << "," << y;
}

} // namespace
} // namespace quorin
