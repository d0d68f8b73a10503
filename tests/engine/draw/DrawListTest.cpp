#include "engine/draw/list/ScenePainter.h"

#include "engine/draw/CanvasGroup.h"
#include "engine/draw/ClipRect.h"
#include "engine/draw/Image.h"
#include "engine/draw/PaintTexture.h"
#include "engine/draw/Shine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "support/AppTest.h"

#include <functional>

namespace quorin {
namespace {

class DrawListTest : public AppTest {
protected:
    DrawListTest() { m_Root.SetScale(1 / kPixelsPerUnit); }

    template <class T>
    T& Add(Vec2 size) {
        Node& node = Node::Create("Graphic", m_Root);
        node.SetSize(size);
        return node.Add<T>();
    }

    /// In pixels.
    float PaintedArea() {
        float area = 0;
        for (const DrawBatch& batch : m_Painter.Paint(kReferenceSize, Pace::Still).GetBatches()) {
            const auto corner = [&](std::size_t i) { return batch.vertices[batch.indices[i]].position; };
            for (std::size_t i = 0; i < batch.indices.size(); i += 3)
                area +=
                    std::abs(Affine{corner(i + 1) - corner(i), corner(i + 2) - corner(i)}.Determinant()) / 2;
        }
        return area;
    }

    Node& m_Root = Node::Create("Root");
    ScenePainter m_Painter;
};

TEST_F(DrawListTest, ShapesShareABatchUnlessSomethingLiesBetweenThem) {
    DrawList list;
    list.Reset(kReferenceSize);
    const auto add = [&](int page, float y) {
        const Rect rect = Rect::FromCorner({0, y}, {100, 50});
        list.Add({.page = page}, Polygon(rect, kWholeTexture), {}, rect);
    };
    for (const float y : {0.f, 100.f, 200.f}) {
        add(0, y);
        add(1, y);
    }
    EXPECT_EQ(list.GetBatches().size(), 2u);
    add(0, 120);
    ASSERT_EQ(list.GetBatches().size(), 3u);
    EXPECT_EQ(list.GetBatches().back().texture.page, 0);

    // Each shape knows its own triangles among its batch's, as a square's two.
    const std::span<const ShapePlace> places = list.GetPlaces();
    ASSERT_EQ(places.size(), list.GetShapes().size());
    const std::vector<std::uint32_t> batches = {0, 1, 0, 1, 0, 1, 2};
    const std::vector<std::uint32_t> firsts = {0, 0, 6, 6, 12, 12, 0};
    for (std::size_t shape = 0; shape < places.size(); ++shape) {
        EXPECT_EQ(places[shape].batch, batches[shape]) << shape;
        EXPECT_EQ(places[shape].firstIndex, firsts[shape]) << shape;
        EXPECT_EQ(places[shape].indexCount, 6u) << shape;
    }
}

// The grid that finds what a shape covers has cells of about 20 pixels: a label set just beside a button
// shares one with it, and with the next button, which must not cost a batch of its own.
TEST_F(DrawListTest, AShapeThatOnlySharesACellWithWhatCameBetweenJoinsTheEarlierBatch) {
    struct Shape {
        int page;
        Rect bounds;
    };
    struct Case {
        const char* what;
        std::vector<Shape> shapes;
        std::vector<std::uint32_t> batches;
    };
    const Rect button = Rect::FromCorner({0, 0}, {100, 40});
    const Rect label = Rect::FromCorner({102, 10}, {28, 20});
    const Case cases[] = {
        {"beside", {{0, button}, {1, label}, {0, Rect::FromCorner({132, 0}, {100, 40})}}, {0, 1, 0}},
        {"over the label", {{0, button}, {1, label}, {0, Rect::FromCorner({120, 0}, {100, 40})}}, {0, 1, 2}},
        {"over an earlier one of its own",
         {{0, button},
          {1, label},
          {0, Rect::FromCorner({132, 0}, {100, 40})},
          {1, Rect::FromCorner({140, 0}, {20, 20})}},
         {0, 1, 0, 1}},
        {"past one of another texture, and not past one of its own that it lies over",
         {{0, button},
          {1, label},
          {0, Rect::FromCorner({120, 0}, {20, 40})},
          {1, Rect::FromCorner({150, 0}, {20, 20})},
          {0, Rect::FromCorner({132, 0}, {6, 8})}},
         {0, 1, 2, 1, 2}},
        // A shape as wide as the screen is looked up over whole rows of the grid, and only its own count.
        {"a wide band over the label by its last row of cells",
         {{0, button}, {1, label}, {0, Rect::FromCorner({0, 25}, {kReferenceSize.x, 10})}},
         {0, 1, 2}},
        {"a wide band over a label by its last column of cells",
         {{0, button}, {1, Rect::FromCorner({180, 10}, {20, 20})}, {0, Rect::FromCorner({0, 15}, {190, 10})}},
         {0, 1, 2}},
        {"a wide band in rows of its own",
         {{0, button}, {1, label}, {0, Rect::FromCorner({0, 200}, {kReferenceSize.x, 10})}},
         {0, 1, 0}},
        {"a wide band beside the label, short of the screen's edges",
         {{0, button},
          {1, label},
          {0, Rect::FromCorner({140, 0}, {400, 40})},
          {1, Rect::FromCorner({0, 20}, {500, 10})}},
         {0, 1, 0, 1}},
    };
    DrawList list;
    for (const Case& test : cases) {
        list.Reset(kReferenceSize);
        for (const Shape& shape : test.shapes)
            list.Add({.page = shape.page}, Polygon(shape.bounds, kWholeTexture), {}, shape.bounds);
        std::vector<std::uint32_t> batches;
        for (const ShapePlace& place : list.GetPlaces())
            batches.push_back(place.batch);
        EXPECT_EQ(batches, test.batches) << test.what;
    }
}

TEST_F(DrawListTest, AFillShowsItsShareInEveryDirection) {
    Image& image = Add<Image>({100, 100});
    for (const char* sprite : {"icon_coin", "card"})
        for (const FillDirection direction : EnumValues<FillDirection>())
            for (const float fill : {0.f, 0.125f, 0.5f, 0.875f, 1.f}) {
                image.SetSprite(sprite);
                image.SetFillDirection(direction);
                image.SetFill(fill);
                EXPECT_NEAR(PaintedArea(), fill * 100 * 100, 1) << sprite << EnumName(direction) << fill;
            }
}

TEST_F(DrawListTest, WhatIsClippedOrOffTheScreenIsNotDrawn) {
    Node& node = Add<Image>({100, 100}).GetNode();
    node.SetLocalPosition(Vec2(320, 0));
    EXPECT_NEAR(PaintedArea(), 50 * 100, 1);
    node.SetLocalPosition(Vec2(400, 0));
    EXPECT_EQ(PaintedArea(), 0);

    node.SetLocalPosition(Vec2(0, 0));
    node.SetRotation(30);
    m_Root.SetSize({40, 20});
    m_Root.Add<ClipRect>();
    EXPECT_NEAR(PaintedArea(), 40 * 20, 1);
}

TEST_F(DrawListTest, AMissingSpriteIsReportedAndDrawsNothing) {
    Add<Image>({100, 100}).SetSprite("no_such_sprite");
    EXPECT_EQ(m_Log->Take("no_such_sprite"), 1);
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(DrawListTest, AShineCrossesTheImageAndReportsItsEnd) {
    Node& node = Add<Image>({100, 100}).GetNode();
    int ends = 0;
    node.Add<Shine>().Play({node, [&] { ++ends; }});
    RunSeconds(0.35);
    EXPECT_GT(PaintedArea(), 11000);
    EXPECT_EQ(ends, 0);
    RunSeconds(5);
    EXPECT_NEAR(PaintedArea(), 10000, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(DrawListTest, APaintTextureKnowsHowMuchOfItIsLeft) {
    PaintTexture& card = Add<PaintTexture>({100, 100});
    card.SetPicture("rounded");
    EXPECT_EQ(card.GetShownShare(), 1);
    for (int pass = 0; pass < 2; ++pass)
        for (int y = -5; y < card.GetHeight() + 5; ++y)
            for (int x = -5; x < card.GetWidth() / 2; ++x)
                card.Erase(x, y);
    EXPECT_NEAR(card.GetShownShare(), 0.5f, 0.01f);
    card.EraseAll();
    EXPECT_EQ(card.GetShownShare(), 0);
    card.Restore(card.GetWidth() / 2, card.GetHeight() / 2);
    EXPECT_GT(card.GetShownShare(), 0);
}

// A full-screen window over the hall hides it; the hall is not drawn while it is open, and is drawn again
// once it closes. Anything that lets the least of the hall show keeps it drawn.
TEST_F(DrawListTest, AnOpaqueLayerOverTheWholeScreenHidesWhatLiesUnderIt) {
    struct Case {
        const char* name;
        std::function<void(Image& cover)> change;
        bool hides;
    };
    const Case cases[] = {
        {"opaque over all", [](Image&) {}, true},
        {"larger than the screen", [](Image& cover) { cover.GetNode().SetSize(kReferenceSize * 2.f); }, true},
        {"closed", [](Image& cover) { cover.GetNode().SetActive(false); }, false},
        {"a pixel short", [](Image& cover) { cover.GetNode().SetSize(kReferenceSize - Vec2(0, 2)); }, false},
        {"moved a pixel", [](Image& cover) { cover.GetNode().SetLocalPosition(Vec2(1, 0)); }, false},
        {"turned", [](Image& cover) { cover.GetNode().SetRotation(4); }, false},
        {"faded", [](Image& cover) { cover.SetAlpha(0.98f); }, false},
        {"in a faded group", [](Image& cover) { cover.GetNode().Add<CanvasGroup>().SetAlpha(0.5f); }, false},
        {"a sprite with see-through corners", [](Image& cover) { cover.SetSprite("rounded"); }, false},
        {"kept to the sprite's aspect", [](Image& cover) { cover.SetKeepAspect(true); }, false},
        {"partly filled", [](Image& cover) { cover.SetFill(0.99f); }, false},
        {"clipped", [](Image& cover) { cover.GetNode().GetParent()->SetSize(kReferenceSize - Vec2(2, 0)); },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& layer = Node::Create("Layer", m_Root);
        const auto add = [](Node& parent, Vec2 size) -> Image& {
            Node& node = Node::Create("Graphic", parent);
            node.SetSize(size);
            return node.Add<Image>();
        };
        add(layer, {100, 100});
        Node& clip = Node::Create("Clip", layer);
        clip.SetSize(kReferenceSize * 2.f);
        clip.Add<ClipRect>();
        Image& cover = add(clip, kReferenceSize);
        add(layer, {50, 50});
        test.change(cover);

        const std::span<const ShapeMark> shapes = m_Painter.Paint(kReferenceSize, Pace::Still).GetShapes();
        ASSERT_GE(shapes.size(), 2u);
        // The cover is drawn first when it hides what lay under it, and what lies over it in any case.
        EXPECT_EQ(shapes.front().bounds.Size(), test.hides ? kReferenceSize : Vec2(100, 100));
        EXPECT_EQ(shapes.back().bounds.Size(), Vec2(50, 50));
        layer.DestroyNow();
    }
}

// A label keeps where its glyphs lie from one picture to the next: whatever changed between, it must draw as
// a new label would.
TEST_F(DrawListTest, ALabelDrawnAgainDrawsAsANewOneWouldWhateverChangedBetween) {
    const auto looks = [&](Text& label) {
        label.GetNode().SetActive(true);
        std::vector<std::uint64_t> marks;
        for (const ShapeMark& shape : m_Painter.Paint(kReferenceSize, Pace::Still).GetShapes())
            marks.push_back(shape.look);
        label.GetNode().SetActive(false);
        return marks;
    };
    const auto make = [&] {
        Text& label = Add<Text>({300, 60});
        label.SetText("Quorin 42");
        label.SetAlign(TextAlign::Left);
        return std::ref(label);
    };
    Text& kept = make();
    // Each change stays, so a new label is made with all of them so far.
    std::vector<std::function<void(Text&)>> changes;
    const auto drawsAsANewOne = [&](const std::function<void(Text&)>& change) {
        change(kept);
        changes.push_back(change);
        Text& fresh = make();
        for (const auto& each : changes)
            each(fresh);
        const std::vector<std::uint64_t> expected = looks(fresh);
        fresh.GetNode().DestroyNow();
        return looks(kept) == expected;
    };

    const std::vector<std::uint64_t> plain = looks(kept);
    EXPECT_EQ(plain.size(), 8u);
    EXPECT_EQ(looks(kept), plain);
    EXPECT_TRUE(drawsAsANewOne([](Text& label) { label.SetOutline({0, 0, 0, 1}); })) << "outlined";
    EXPECT_EQ(looks(kept).size(), 16u);
    EXPECT_TRUE(drawsAsANewOne([](Text& label) { label.SetOutline({0, 0, 0, 0}); })) << "plain again";
    EXPECT_TRUE(drawsAsANewOne([](Text& label) { label.GetNode().SetScale(1.5f); })) << "at another scale";
    EXPECT_TRUE(drawsAsANewOne([](Text& label) { label.SetColor({1, 0, 0, 1}); })) << "in another colour";
    EXPECT_TRUE(drawsAsANewOne([](Text& label) { label.SetText("Quorin 43"); })) << "with other words";
    EXPECT_TRUE(drawsAsANewOne([](Text&) { App::Remove<GlyphAtlas>(); })) << "from another atlas";
}

// Glyphs are made for a label's scale once it comes to rest, and stretched while it grows or shrinks. The
// eased end of a swell comes closer from one picture to the next than glyphs tell apart: it must not count as
// rest until the scale has held for a few pictures, or every glyph of it is made twice over.
TEST_F(DrawListTest, ALabelHasGlyphsMadeForItsScaleOnlyOnceTheScaleHasHeld) {
    Text& label = Add<Text>({300, 60});
    label.SetText("Quorin");
    const auto art = [&] {
        std::vector<std::uint64_t> marks;
        for (const ShapeMark& shape : m_Painter.Paint(kReferenceSize, Pace::Running).GetShapes())
            marks.push_back(shape.art);
        return marks;
    };
    for (int picture = 0; picture < 5; ++picture)
        art();
    const std::vector<std::uint64_t> atFirst = art();

    label.GetNode().SetScale(1.3f);
    for (int picture = 0; picture < 3; ++picture)
        EXPECT_EQ(art(), atFirst) << "stretched in picture " << picture;
    const std::vector<std::uint64_t> atRest = art();
    EXPECT_NE(atRest, atFirst) << "made for the scale once it has held";

    // A swell whose eased end moves it by less than glyphs tell apart from one picture to the next.
    for (const float scale : {1.5f, 1.5006f, 1.5012f, 1.5018f, 1.5024f}) {
        label.GetNode().SetScale(scale);
        EXPECT_EQ(art(), atRest) << scale;
    }
}

} // namespace
} // namespace quorin
