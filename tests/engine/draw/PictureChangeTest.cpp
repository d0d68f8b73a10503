#include "engine/draw/list/PictureChange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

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

/// One piece of art seen at X with the given alpha: each place and shade a look of its own.
ShapeMark At(float x, std::uint8_t alpha = 255) {
    constexpr std::uint64_t kArt = 7;
    ShapeMark mark = Shape(100 + static_cast<std::uint64_t>(x * 100) + alpha,
                           Rect::FromCorner({x, 2}, {10, 8}), nullptr, kArt);
    mark.color = Texel::White(alpha);
    return mark;
}

/// A cell of the still layer's grid.
Rect StillCell(int column, int row) {
    const Vec2 corner = Vec2(column, row) * PictureChange::kStillCell;
    return {corner, corner + PictureChange::kStillCell};
}

/// Whether a shape reaches into a cell, with the pixel around it.
bool Touches(const ShapeMark& mark, const Rect& cell) {
    return Rect{glm::floor(mark.bounds.min) - 1.0f, glm::ceil(mark.bounds.max) + 1.0f}.Overlaps(cell);
}

/// A small idle scene over a floor, picture by picture: a shape that blinks, one that walks and stops, a
/// shade over all, a label that changes once at `labelChanges`, one that comes and goes, and, if given, a
/// screen whose texels are written now and then.
std::vector<ShapeMark> LayeredScene(int picture, int labelChanges, const LiveTexture* screen = nullptr) {
    constexpr Vec2 kSize{96, 64};
    std::vector<ShapeMark> shapes;
    shapes.push_back(Shape(1, {{0, 0}, kSize}));
    if (screen)
        shapes.push_back(Shape(7, {{50, 20}, {70, 36}}, screen));
    shapes.push_back(Shape(100 + picture % 2, {{4, 4}, {20, 20}}));
    const float step = static_cast<float>(std::min(picture, 12) * 5);
    shapes.push_back(Shape(200 + std::min(picture, 12), {{10 + step, 30}, {22 + step, 50}}));
    shapes.push_back(Shape(3, {{0, 0}, kSize}));
    shapes.push_back(Shape(picture < labelChanges ? 4 : 5, {{60, 2}, {90, 12}}));
    if (picture % 5 < 2)
        shapes.push_back(Shape(6, {{40, 40}, {56, 60}}));
    return shapes;
}

/// The stillness of the picture `found`, with `recent` the changes of the pictures before it, its own
/// added and the oldest let go past `settled`.
PictureChange::Still StillAfter(std::deque<std::vector<Rect>>& recent, const PictureChange::Result& found,
                                Vec2 size, std::uint32_t settled) {
    recent.push_back(found.areas);
    if (recent.size() > settled)
        recent.pop_front();
    std::vector<Rect> changing;
    for (const std::vector<Rect>& areas : recent)
        changing.insert(changing.end(), areas.begin(), areas.end());
    return PictureChange::FindStill(found.shown, changing, size, settled);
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
    const std::vector<ShapeMark> shown = {Shape(1, kAcross), At(140)};
    const auto find = [&](const ShapeMark& next) {
        return PictureChange::Find(
            shown, std::vector<ShapeMark>{Shape(1, kAcross), next}, [](const LiveTexture*) { return false; },
            kPicture);
    };
    constexpr float kSlight = PictureChange::kSlightMove;
    const PictureChange::Result crept = find(At(140 + kSlight * 0.6f));
    EXPECT_TRUE(crept.areas.empty());
    EXPECT_EQ(crept.shown[1].bounds.min.x, 140) << "remembered where it was drawn";
    EXPECT_TRUE(find(At(140, 253)).areas.empty()) << "a shade lighter";
    EXPECT_FALSE(find(At(140 + kSlight * 1.5f)).areas.empty());
    EXPECT_FALSE(find(At(140, 240)).areas.empty());
    EXPECT_EQ(find(At(140 + kSlight * 1.5f)).shown[1].bounds.min.x, 140 + kSlight * 1.5f);
}

// While the player acts he looks closely: nothing is left short of where it is, and what an idle picture
// left where it was drawn is drawn where it now is at the first picture.
TEST(PictureChangeTest, WhileThePlayerActsEveryShapeIsDrawnExactlyWhereItIs) {
    // Remembered at 140 by an idle picture, though it had crept since.
    const std::vector<ShapeMark> shown = {Shape(1, kAcross), At(140)};
    struct Case {
        const char* what;
        ShapeMark next;
        bool isDrawnIdle;
    };
    const std::vector<Case> cases = {
        {"crept by less than a pixel", At(140 + PictureChange::kSlightMove * 0.4f), false},
        {"a shade lighter", At(140, 253), false},
        {"as it was drawn", At(140), false},
        {"moved by two pixels", At(142), true},
    };
    for (const Case& test : cases) {
        const std::vector<ShapeMark> next = {Shape(1, kAcross), test.next};
        const auto find = [&](float slightMove) {
            return PictureChange::Find(
                shown, next, [](const LiveTexture*) { return false; }, kPicture, slightMove);
        };
        const PictureChange::Result idle = find(PictureChange::kSlightMove);
        const PictureChange::Result played = find(0);
        const bool isUnchanged = test.next.look == shown[1].look;
        EXPECT_EQ(!idle.areas.empty(), test.isDrawnIdle) << test.what;
        EXPECT_EQ(played.areas.empty(), isUnchanged) << test.what << ", while played";
        if (!isUnchanged)
            EXPECT_TRUE(Covers(played.areas, Cells(test.next.bounds))) << test.what << ", while played";
        ASSERT_EQ(played.shown.size(), 2u);
        EXPECT_EQ(played.shown[1].bounds, test.next.bounds) << test.what << ": remembered where it is";
        EXPECT_EQ(played.shown[1].color.a, test.next.color.a) << test.what;
    }
}

// Where the area around it is drawn again, a shape that has crept is drawn as it was shown, from the picture
// shown: drawn where it is now, it would have to be drawn whole, and reach whatever lies beside it, so that a
// walker passing a group of people standing still would draw them all again at every picture.
TEST(PictureChangeTest, AShapeThatHasCreptIsKeptAsShownWhereverAChangeReachesIt) {
    constexpr float kCreep = PictureChange::kSlightMove * 0.8f;
    constexpr std::uint64_t kFace = 7;
    constexpr std::uint64_t kCoin = 8;
    const auto shape = [](std::uint64_t art, Rect bounds) {
        return Shape(art * 1000 + static_cast<std::uint64_t>(bounds.min.x * 10), bounds, nullptr, art);
    };
    const auto crept = [&](Rect bounds) {
        return Rect{bounds.min + Vec2(kCreep, 0), bounds.max + Vec2(kCreep, 0)};
    };
    const Rect face = Rect::FromCorner({92, 20}, {30, 30});
    const Rect coin = Rect::FromCorner({250, 20}, {20, 20});
    struct Case {
        const char* what;
        float walkerFrom;
    };
    const std::vector<Case> cases = {
        {"a walker steps beside the face, in cells that it shares", 60},
        {"a walker steps far from both", 4},
    };
    for (const Case& test : cases) {
        const auto walker = [](float x) {
            return Shape(2 + static_cast<std::uint64_t>(x), Rect::FromCorner({x, 20}, {30, 30}));
        };
        const Rect walked = Rect::FromCorner({test.walkerFrom, 20}, {34, 30});
        const std::vector<ShapeMark> shown = {Shape(1, kAcross), shape(kFace, face), shape(kCoin, coin),
                                              walker(test.walkerFrom)};
        const std::vector<ShapeMark> next = {Shape(1, kAcross), shape(kFace, crept(face)),
                                             shape(kCoin, crept(coin)), walker(test.walkerFrom + 4)};
        const PictureChange::Result found =
            PictureChange::Find(shown, next, [](const LiveTexture*) { return false; }, kPicture);
        EXPECT_EQ(found.areas, std::vector<Rect>{Cells(walked)}) << test.what << ": the walker's cells alone";
        EXPECT_EQ(found.matched, (std::vector<std::size_t>{0, 1, 2, PictureChange::kUnmatched})) << test.what;
        EXPECT_EQ(found.shown[1].bounds, face) << test.what << ": remembered as drawn";
        EXPECT_EQ(found.shown[1].sameFor, 1u) << test.what;
        EXPECT_EQ(found.shown[2].bounds, coin) << test.what;
    }
}

// The slices of a stretched button meet where they were drawn together. Where one slice is drawn again,
// those that crept are drawn where they now are, not left a share of a pixel away from it; a slice in place
// is kept, and shapes that are not pieces of one drawing are kept as they crept.
TEST(PictureChangeTest, ThePiecesOfADrawingThatHaveCreptAreDrawnAgainWithTheRest) {
    const auto piece = [](std::uint64_t art, Rect bounds, std::uint32_t whole) {
        ShapeMark mark =
            Shape(art * 1000 + static_cast<std::uint64_t>(bounds.max.x * 10), bounds, nullptr, art);
        mark.whole = whole;
        return mark;
    };
    const Rect left{{2, 20}, {28, 40}};
    const Rect middle{{28, 20}, {200, 40}};
    const Rect right{{200, 20}, {226, 40}};
    const Rect crept{middle.min, middle.max + Vec2(PictureChange::kSlightMove * 0.6f, 0)};
    const Rect moved{right.min + Vec2(2, 0), right.max + Vec2(2, 0)};
    constexpr std::size_t kUnmatched = PictureChange::kUnmatched;
    struct Case {
        const char* what;
        std::uint32_t whole;
        std::vector<std::size_t> matched;
    };
    const std::vector<Case> cases = {
        {"slices of one button", 5, {0, kUnmatched, kUnmatched}},
        {"shapes by themselves", 0, {0, 1, kUnmatched}},
    };
    for (const Case& test : cases) {
        const std::vector<ShapeMark> shown = {piece(1, left, 3), piece(2, middle, 3), piece(3, right, 3)};
        const std::vector<ShapeMark> next = {piece(1, left, test.whole), piece(2, crept, test.whole),
                                             piece(3, moved, test.whole)};
        const PictureChange::Result found =
            PictureChange::Find(shown, next, [](const LiveTexture*) { return false; }, kPicture);
        EXPECT_EQ(found.matched, test.matched) << test.what;
        EXPECT_EQ(found.shown[1].bounds, test.whole ? crept : middle) << test.what;
        if (test.whole)
            EXPECT_TRUE(Covers(found.areas, Cells(crept))) << test.what;
    }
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
    constexpr float kCell = PictureChange::kCell;
    const std::vector<Rect> one = PictureChange::Gather(
        std::vector<Rect>{Rect::FromCorner(Vec2(kCell * 2.25f), Vec2(kCell / 4))}, kScreen);
    EXPECT_EQ(one, std::vector<Rect>{Rect::FromCorner(Vec2(kCell * 2), Vec2(kCell))})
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

TEST(PictureChangeTest, KeepsStillCellByCellWhatHasSettledAndIsUnderNothingThatMovesWhereThePictureChanges) {
    constexpr std::uint32_t kSettled = 5;
    const auto shape = [](Rect bounds, std::uint32_t sameFor) {
        ShapeMark mark = Shape(1, bounds);
        mark.sameFor = sameFor;
        return mark;
    };
    const Rect offPicture{{400, 2}, {410, 10}};
    const Rect whole{{0, 0}, kPicture};
    const Rect leftHalf{{0, 0}, {160, 64}};
    // Whole cells of the still grid, with the pixel around the shape.
    const Rect leftCell{{0, 0}, {16, 16}};
    const Rect acrossCells{{0, 0}, {304, 16}};
    const Rect acrossButLeft{{16, 0}, {304, 16}};
    const Rect rightCell{{288, 0}, {304, 16}};
    const Rect middleCells{{128, 0}, {160, 16}};
    struct Case {
        const char* what;
        std::vector<ShapeMark> shapes;
        std::vector<Rect> changing;
        /// Of each shape, where it lies in the layer, and where it is drawn over it.
        std::vector<std::pair<std::vector<Rect>, std::vector<Rect>>> places;
    };
    const std::vector<Case> cases = {
        {"settled shapes all",
         {shape(kAcross, 9), shape(kLeft, 5)},
         {whole},
         {{{acrossCells}, {}}, {{leftCell}, {}}}},
        {"one that has just changed",
         {shape(kAcross, 9), shape(kLeft, 4)},
         {whole},
         {{{acrossCells}, {}}, {{}, {leftCell}}}},
        // What lies over a moving shape must be drawn after it, so it cannot be under it in the layer; it
        // is drawn again only where it lies over it.
        {"over a moving one, and over that",
         {shape(kLeft, 0), shape(kAcross, 9), shape(kLeft, 9), shape(kRight, 9)},
         {whole},
         {{{}, {leftCell}}, {{acrossButLeft}, {leftCell}}, {{}, {leftCell}}, {{rightCell}, {}}}},
        {"over a moving one elsewhere than it changes",
         {shape(kLeft, 0), shape(kAcross, 9), shape(kRight, 9)},
         {leftHalf},
         {{{}, {leftCell}}, {{acrossButLeft}, {leftCell}}, {{rightCell}, {}}}},
        {"over it but elsewhere",
         {shape(kLeft, 0), shape(kMiddle, 9), shape(kRight, 9)},
         {whole},
         {{{}, {leftCell}}, {{middleCells}, {}}, {{rightCell}, {}}}},
        {"under a moving one",
         {shape(kLeft, 9), shape(kLeft, 0)},
         {whole},
         {{{leftCell}, {}}, {{}, {leftCell}}}},
        // The layer is not copied where nothing changes, and is decided again before it is.
        {"nothing changes", {shape(kLeft, 0), shape(kLeft, 9)}, {}, {{{}, {leftCell}}, {{leftCell}, {}}}},
        {"off the picture, which hides nothing",
         {shape(offPicture, 0), shape(kAcross, 9)},
         {whole},
         {{{}, {}}, {{acrossCells}, {}}}},
    };
    for (const Case& test : cases) {
        const PictureChange::Still still =
            PictureChange::FindStill(test.shapes, test.changing, kPicture, kSettled);
        for (std::size_t index = 0; index < test.shapes.size(); ++index) {
            const Rect& bounds = test.shapes[index].bounds;
            EXPECT_EQ(still.Parts(index, bounds, true, std::vector<Rect>{whole}), test.places[index].first)
                << test.what << ", shape " << index << " in the layer";
            EXPECT_EQ(still.Parts(index, bounds, false, std::vector<Rect>{whole}), test.places[index].second)
                << test.what << ", shape " << index << " over it";
        }
    }
}

// Follows the pictures of a scene cell by cell as looks in the order drawn: the layer is drawn again where
// its contents differ, and where the picture changes it is copied and the rest drawn over it. Every cell
// must end as drawing all the shapes would have it, whatever was in the layer before.
TEST(PictureChangeTest, ALayerDrawnWhereItsContentsDifferAndDrawnOverWhereThePictureChangesMakesThePicture) {
    constexpr std::uint32_t kSettled = 3;
    constexpr Vec2 kSize{96, 64};
    constexpr float kCell = PictureChange::kStillCell;
    const int columns = static_cast<int>(kSize.x / kCell);
    const int rows = static_cast<int>(kSize.y / kCell);
    using Looks = std::vector<std::uint64_t>;
    const auto cellRect = StillCell;
    const auto touches = Touches;
    const auto scene = [](int picture) { return LayeredScene(picture, 8); };
    std::vector<Looks> layer(static_cast<std::size_t>(columns * rows));
    std::vector<Looks> picture(layer.size());
    std::vector<std::uint64_t> layerContents;
    std::vector<ShapeMark> shown;
    std::deque<std::vector<Rect>> recent;
    for (int at = 0; at < 30; ++at) {
        const std::vector<ShapeMark> next = scene(at);
        PictureChange::Result found =
            PictureChange::Find(shown, next, [](const LiveTexture*) { return false; }, kSize);
        const PictureChange::Still still = StillAfter(recent, found, kSize, kSettled);
        const std::vector<std::uint64_t> contents = still.Contents(found.shown);
        const auto lying = [&](const Rect& cell, bool inLayer) {
            Looks looks;
            for (std::size_t index = 0; index < found.shown.size(); ++index)
                if (!still.Parts(index, found.shown[index].bounds, inLayer, std::vector<Rect>{cell}).empty())
                    looks.push_back(found.shown[index].look);
            return looks;
        };
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const auto cell = static_cast<std::size_t>(row * columns + column);
                const Rect area = cellRect(column, row);
                if (layerContents.empty() || layerContents[cell] != contents[cell])
                    layer[cell] = lying(area, true);
                if (std::ranges::any_of(found.areas,
                                        [&](const Rect& changed) { return changed.Overlaps(area); })) {
                    picture[cell] = layer[cell];
                    const Looks over = lying(area, false);
                    picture[cell].insert(picture[cell].end(), over.begin(), over.end());
                }
                Looks all;
                for (const ShapeMark& mark : next)
                    if (touches(mark, area))
                        all.push_back(mark.look);
                EXPECT_EQ(picture[cell], all) << "picture " << at << ", cell " << column << "," << row;
            }
        layerContents = contents;
        shown = std::move(found.shown);
    }
    // After the walk, the shade is taken from the layer wherever the blinking shape is not under it.
    const std::size_t shade = 3;
    const PictureChange::Still still =
        PictureChange::FindStill(shown, std::vector<Rect>{{{0, 0}, kSize}}, kSize, kSettled);
    EXPECT_EQ(still.Parts(shade, shown[shade].bounds, false, std::vector<Rect>{{{0, 0}, kSize}}),
              (std::vector<Rect>{{{0, 0}, {32, 32}}}));
}

TEST(PictureChangeTest, ALayerDrawnEarlierGivesOnlyTheShapesFromTheFirstThatItStillHoldsAsTheyAre) {
    const Rect leftCell{{0, 0}, {16, 16}};
    const Rect whole{{0, 0}, kPicture};
    const auto settled = [](ShapeMark mark, std::uint32_t sameFor = 9) {
        mark.sameFor = sameFor;
        return mark;
    };
    // The layer was drawn two pictures ago with the floor, A and B, which cover the left cell.
    const std::vector<ShapeMark> drawn = {settled(Shape(1, kAcross)), settled(Shape(2, kLeft)),
                                          settled(Shape(3, kLeft))};
    const PictureChange::Still layer = PictureChange::FindStill(drawn, std::vector<Rect>{whole}, kPicture, 5);
    const std::vector<std::uint64_t> held = layer.Contents(drawn);
    const std::vector<std::uint32_t> heldFor(held.size(), 2);
    struct Case {
        const char* what;
        std::vector<ShapeMark> shapes;
        /// Of the left cell, how many shapes from the first are copied from the layer.
        std::size_t copied;
    };
    const std::vector<Case> cases = {
        {"as it was drawn", drawn, 3},
        {"a shape over them all", {drawn[0], drawn[1], drawn[2], Shape(4, kLeft)}, 3},
        // The layer's pixels there are of all three: none of them are right without B as it was.
        {"the top one changed", {drawn[0], drawn[1], Shape(5, kLeft)}, 0},
        {"a shape under them", {drawn[0], Shape(4, kLeft), drawn[1], drawn[2]}, 0},
        {"the top one gone", {drawn[0], drawn[1]}, 0},
        // Its live texture's texels were written since the layer was drawn, under the same look.
        {"one rewritten since", {drawn[0], settled(Shape(2, kLeft), 1), drawn[2]}, 0},
        {"one shown unchanged since", {drawn[0], settled(Shape(2, kLeft), 2), drawn[2]}, 3},
    };
    for (const Case& test : cases) {
        const PictureChange::Taken taken =
            PictureChange::TakeFromLayer(test.shapes, held, heldFor, std::vector<Rect>{whole}, kPicture);
        for (std::size_t index = 0; index < test.shapes.size(); ++index)
            EXPECT_EQ(taken.still.Parts(index, test.shapes[index].bounds, false, std::vector<Rect>{leftCell})
                          .empty(),
                      index < test.copied)
                << test.what << ", shape " << index;
        EXPECT_EQ(Covers(taken.copied, leftCell), test.copied > 0) << test.what;
        EXPECT_EQ(Covers(taken.cleared, leftCell), test.copied == 0) << test.what;
        // Where only the floor lay, it is still right.
        EXPECT_TRUE(Covers(taken.copied, {{160, 0}, {176, 16}})) << test.what;
        // Only what is drawn again is copied or cleared, and nothing twice.
        for (const std::vector<Rect>* parts : {&taken.copied, &taken.cleared})
            for (const Rect& part : *parts) {
                EXPECT_TRUE(Covers(std::vector<Rect>{whole}, part)) << test.what;
                for (const Rect& other : taken.copied)
                    EXPECT_FALSE(&part != &other && part.Overlaps(other)) << test.what;
            }
    }
    const PictureChange::Taken nothing =
        PictureChange::TakeFromLayer(drawn, held, heldFor, std::vector<Rect>{leftCell}, kPicture);
    EXPECT_EQ(nothing.copied, std::vector<Rect>{leftCell}) << "only within what is drawn again";
    EXPECT_TRUE(nothing.cleared.empty());
    const PictureChange::Taken noLayer =
        PictureChange::TakeFromLayer(drawn, {}, {}, std::vector<Rect>{leftCell}, kPicture);
    EXPECT_TRUE(noLayer.copied.empty());
    EXPECT_EQ(noLayer.cleared, std::vector<Rect>{leftCell}) << "without a layer, drawn whole";
}

// As the test above it, but the layer is drawn again only every fourth picture, and each cell drawn again
// is taken from what it still holds right there, or drawn whole: a cell whose layer is stale must never
// show what it held, neither a shape that has changed nor the old texels of a live texture under the same
// look.
TEST(PictureChangeTest, ALayerDrawnOnlyNowAndThenStillMakesThePictureWhereItIsStale) {
    constexpr std::uint32_t kSettled = 3;
    constexpr int kLayerEvery = 4;
    constexpr Vec2 kSize{96, 64};
    constexpr float kCell = PictureChange::kStillCell;
    const int columns = static_cast<int>(kSize.x / kCell);
    const int rows = static_cast<int>(kSize.y / kCell);
    // A look and the texels it was drawn with.
    using Looks = std::vector<std::pair<std::uint64_t, int>>;
    const LiveTexture screen(4, 4);
    const auto isScreenWritten = [](int picture) { return picture % 7 == 6; };
    const auto cellRect = StillCell;
    const auto touches = Touches;
    const auto scene = [&](int picture) { return LayeredScene(picture, 9, &screen); };
    std::vector<Looks> layer(static_cast<std::size_t>(columns * rows));
    std::vector<Looks> picture(layer.size());
    std::vector<std::uint64_t> layerContents;
    std::vector<int> layerDrawnAt(layer.size(), 0);
    std::vector<ShapeMark> shown;
    std::deque<std::vector<Rect>> recent;
    int screenTexels = 0;
    int staleCopies = 0;
    for (int at = 0; at < 40; ++at) {
        const std::vector<ShapeMark> next = scene(at);
        const bool isWritten = isScreenWritten(at);
        screenTexels += isWritten ? 1 : 0;
        PictureChange::Result found = PictureChange::Find(
            shown, next, [&](const LiveTexture* live) { return live == &screen && isWritten; }, kSize);
        const auto drawnAs = [&](const ShapeMark& mark) {
            return std::pair(mark.look, mark.live ? screenTexels : 0);
        };
        const PictureChange::Still still = StillAfter(recent, found, kSize, kSettled);
        if (at % kLayerEvery == 0) {
            const std::vector<std::uint64_t> contents = still.Contents(found.shown);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    const auto cell = static_cast<std::size_t>(row * columns + column);
                    if (!layerContents.empty() && layerContents[cell] == contents[cell])
                        continue;
                    layer[cell].clear();
                    for (std::size_t index = 0; index < found.shown.size(); ++index)
                        if (!still
                                 .Parts(index, found.shown[index].bounds, true,
                                        std::vector<Rect>{cellRect(column, row)})
                                 .empty())
                            layer[cell].push_back(drawnAs(found.shown[index]));
                    layerDrawnAt[cell] = at;
                }
            layerContents = contents;
        }
        std::vector<std::uint32_t> heldFor(layer.size());
        for (std::size_t cell = 0; cell < layer.size(); ++cell)
            heldFor[cell] = static_cast<std::uint32_t>(at - layerDrawnAt[cell]);
        const PictureChange::Taken taken =
            PictureChange::TakeFromLayer(found.shown, layerContents, heldFor, found.areas, kSize);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const auto cell = static_cast<std::size_t>(row * columns + column);
                const Rect area = cellRect(column, row);
                if (std::ranges::any_of(found.areas,
                                        [&](const Rect& changed) { return changed.Overlaps(area); })) {
                    const bool isCopied = Covers(taken.copied, area);
                    EXPECT_NE(isCopied, Covers(taken.cleared, area)) << "picture " << at << ", cell " << cell;
                    picture[cell] = isCopied ? layer[cell] : Looks{};
                    staleCopies += isCopied && heldFor[cell] > 0 ? 1 : 0;
                    for (std::size_t index = 0; index < found.shown.size(); ++index)
                        if (!taken.still
                                 .Parts(index, found.shown[index].bounds, false, std::vector<Rect>{area})
                                 .empty())
                            picture[cell].push_back(drawnAs(found.shown[index]));
                }
                Looks all;
                for (const ShapeMark& mark : next)
                    if (touches(mark, area))
                        all.push_back(drawnAs(mark));
                EXPECT_EQ(picture[cell], all) << "picture " << at << ", cell " << column << "," << row;
            }
        shown = std::move(found.shown);
    }
    EXPECT_GT(staleCopies, 20) << "cells drawn from a layer drawn pictures before";
}

} // namespace
} // namespace quorin
