#include "engine/draw/list/ScenePainter.h"

#include "engine/draw/ClipRect.h"
#include "engine/draw/Image.h"
#include "engine/draw/PaintTexture.h"
#include "engine/draw/Shine.h"
#include "support/AppTest.h"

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

} // namespace
} // namespace quorin
