#include "engine/draw/list/PictureChange.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

/// Each look its own art, unless given.
ShapeMark Shape(std::uint64_t look, Rect bounds, const LiveTexture* live = nullptr, std::uint64_t art = 0) {
    return {.look = look, .art = art ? art : look, .bounds = bounds, .live = live};
}

const Rect kLeft{{2, 2}, {10, 10}};
const Rect kMiddle{{140, 2}, {150, 10}};
const Rect kRight{{290, 2}, {300, 10}};
const Rect kAcross{{2, 2}, {300, 10}};

constexpr Vec2 kPicture{320, 64};

std::vector<Rect> Find(const std::vector<ShapeMark>& shown, const std::vector<ShapeMark>& next,
                       const LiveTexture* rewritten = nullptr) {
    std::vector<Rect> changed =
        PictureChange::Find(
            shown, next, [&](const LiveTexture* live) { return live == rewritten; }, kPicture)
            .areas;
    std::ranges::sort(changed, [](const Rect& a, const Rect& b) { return a.min.x < b.min.x; });
    return changed;
}

/// The whole cells that a shape of these bounds touches, with the pixel around it.
Rect Cells(const Rect& rect) {
    constexpr float kCell = PictureChange::kCell;
    return {glm::floor((rect.min - 1.0f) / kCell) * kCell,
            glm::min(glm::ceil((rect.max + 1.0f) / kCell) * kCell, kPicture)};
}

bool Covers(std::span<const Rect> areas, const Rect& part) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Union(part) == area; });
}

TEST(PictureChangeTest, FindsWhereAShapeWasAndIsAndNothingElse) {
    const std::vector<ShapeMark> shown = {Shape(1, kAcross), Shape(2, kLeft), Shape(3, kRight)};
    EXPECT_TRUE(Find(shown, shown).empty());

    struct Case {
        const char* what;
        std::vector<ShapeMark> next;
        std::vector<Rect> changed;
    };
    const std::vector<Case> cases = {
        {"a shape moves",
         {Shape(1, kAcross), Shape(2, kLeft), Shape(4, kMiddle)},
         {Cells(kMiddle), Cells(kRight)}},
        {"a shape is added on top",
         {Shape(1, kAcross), Shape(2, kLeft), Shape(3, kRight), Shape(5, kMiddle)},
         {Cells(kMiddle)}},
        {"a shape goes", {Shape(1, kAcross), Shape(3, kRight)}, {Cells(kLeft)}},
        // The same shapes in another order overlap differently.
        {"two shapes change places",
         {Shape(2, kLeft), Shape(1, kAcross), Shape(3, kRight)},
         {Cells(kAcross)}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Find(shown, test.next), test.changed) << test.what;
}

TEST(PictureChangeTest, SlightChangesAddUpUntilTheyAreWorthDrawing) {
    constexpr std::uint64_t kArt = 7;
    const auto at = [&](float x, std::uint8_t alpha = 255) {
        ShapeMark mark = Shape(100 + static_cast<std::uint64_t>(x * 100) + alpha,
                               Rect::FromCorner({x, 2}, {10, 8}), nullptr, kArt);
        mark.color = Texel::White(alpha);
        return mark;
    };
    const std::vector<ShapeMark> shown = {Shape(1, kAcross), at(140)};
    const auto find = [&](const ShapeMark& next) {
        return PictureChange::Find(
            shown, std::vector<ShapeMark>{Shape(1, kAcross), next}, [](const LiveTexture*) { return false; },
            kPicture);
    };
    const PictureChange::Result crept = find(at(140.2f));
    EXPECT_TRUE(crept.areas.empty());
    EXPECT_EQ(crept.shown[1].bounds.min.x, 140) << "remembered where it was drawn";
    EXPECT_TRUE(find(at(140, 253)).areas.empty()) << "a shade lighter";
    EXPECT_FALSE(find(at(140.5f)).areas.empty());
    EXPECT_FALSE(find(at(140, 240)).areas.empty());
    EXPECT_EQ(find(at(140.5f)).shown[1].bounds.min.x, 140.5f);
}

TEST(PictureChangeTest, AShapeChangesWithTheTexelsOfItsLiveTexture) {
    const LiveTexture painted(4, 4);
    const std::vector<ShapeMark> shown = {Shape(1, kAcross), Shape(2, kMiddle, &painted)};
    EXPECT_TRUE(Find(shown, shown).empty());
    EXPECT_EQ(Find(shown, shown, &painted), std::vector<Rect>{Cells(kMiddle)});
}

TEST(PictureChangeTest, GathersChangesIntoFewRectanglesThatHoldThemAll) {
    constexpr Vec2 kScreen{1280, 720};
    struct Case {
        const char* what;
        std::vector<Rect> changed;
        std::size_t mostAreas;
    };
    std::vector<Rect> column;
    for (int row = 0; row < 10; ++row)
        column.push_back(Rect::FromCorner({100, row * 20.0f}, {20, 20}));
    std::vector<Rect> scattered;
    for (int row = 0; row < 20; ++row)
        for (int spot = 0; spot < 20; ++spot)
            scattered.push_back(Rect::FromCorner({spot * 64.0f + 3, row * 36.0f + 2}, {6, 6}));
    const std::vector<Case> cases = {
        {"cells in a column of equal runs make one", column, 1},
        {"too many apart make fewer and larger", scattered, PictureChange::kMostAreas},
        {"nothing makes nothing", {}, 0},
        {"off the picture makes nothing", {{{-50, -50}, {-10, -10}}, {{1300, 0}, {1400, 10}}}, 0},
    };
    for (const Case& test : cases) {
        const std::vector<Rect> areas = PictureChange::Gather(test.changed, kScreen);
        EXPECT_LE(areas.size(), test.mostAreas) << test.what;
        for (const Rect& part : test.changed)
            if (part.Intersection({{0, 0}, kScreen}).max.x > 0 && part.min.x < kScreen.x)
                EXPECT_TRUE(Covers(areas, part.Intersection({{0, 0}, kScreen}))) << test.what;
    }
    const std::vector<Rect> one =
        PictureChange::Gather(std::vector<Rect>{Rect::FromCorner({40, 40}, {8, 8})}, kScreen);
    EXPECT_EQ(one, std::vector<Rect>{Rect::FromCorner({32, 32}, {32, 32})})
        << "a small change costs one cell";
}

TEST(PictureChangeTest, CountsThePicturesThatShowAShapeUnchanged) {
    std::vector<ShapeMark> shown = {Shape(1, kAcross), Shape(2, kLeft)};
    for (int picture = 0; picture < 3; ++picture)
        shown = PictureChange::Find(
                    shown, std::vector<ShapeMark>{Shape(1, kAcross), Shape(picture == 1 ? 3 : 2, kLeft)},
                    [](const LiveTexture*) { return false; }, kPicture)
                    .shown;
    EXPECT_EQ(shown[0].sameFor, 3u);
    EXPECT_EQ(shown[1].sameFor, 0u) << "new in the last picture";
}

TEST(PictureChangeTest, KeepsStillWhatHasSettledAndIsUnderNothingThatMovesWhereThePictureChanges) {
    constexpr std::uint32_t kSettled = 5;
    const auto shape = [](Rect bounds, std::uint32_t sameFor) {
        ShapeMark mark = Shape(1, bounds);
        mark.sameFor = sameFor;
        return mark;
    };
    const Rect offPicture{{400, 2}, {410, 10}};
    const Rect whole{{0, 0}, kPicture};
    const Rect leftHalf{{0, 0}, {160, 64}};
    struct Case {
        const char* what;
        std::vector<ShapeMark> shapes;
        std::vector<Rect> changing;
        std::vector<bool> still;
    };
    const std::vector<Case> cases = {
        {"settled shapes all", {shape(kAcross, 9), shape(kLeft, 5)}, {whole}, {true, true}},
        {"one that has just changed", {shape(kAcross, 9), shape(kLeft, 4)}, {whole}, {true, false}},
        // What lies over a moving shape must be drawn after it, so it cannot be under it in the layer.
        {"over a moving one, and over that",
         {shape(kLeft, 0), shape(kAcross, 9), shape(kRight, 9)},
         {whole},
         {false, false, false}},
        {"over a moving one, and over that elsewhere than it changes",
         {shape(kLeft, 0), shape(kAcross, 9), shape(kRight, 9)},
         {leftHalf},
         {false, false, true}},
        {"over it but elsewhere",
         {shape(kLeft, 0), shape(kMiddle, 9), shape(kRight, 9)},
         {whole},
         {false, true, true}},
        {"under a moving one", {shape(kLeft, 9), shape(kLeft, 0)}, {whole}, {true, false}},
        {"nothing changes", {shape(kLeft, 0), shape(kLeft, 9)}, {}, {false, true}},
        {"off the picture, which hides nothing",
         {shape(offPicture, 0), shape(kAcross, 9)},
         {whole},
         {false, true}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(PictureChange::FindStill(test.shapes, test.changing, kPicture, kSettled), test.still)
            << test.what;
}

} // namespace
} // namespace quorin
