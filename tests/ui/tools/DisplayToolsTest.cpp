/*
 * Instantiates prefabricated node trees by template name and checks how the display and
 * screen-adapting components change them. The switching tests drive one component through several
 * keys or indices and read back which children are active, so each step starts from the state the
 * step before it left. The scaling and notch tests set the size of the shared Screen before they
 * instantiate a node, and compare the resulting scale or size delta. The grid test adds its own
 * listener to a child before it asks for the layout.
 */
#include "engine/assets/Assets.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/tools/ScreenAdapters.h"

namespace quorin {
namespace {

class DisplayToolsTest : public AppTest {
protected:
    static Node& Make(const char* name) { return App::Get<Assets>().GetTemplate(name).Instantiate(); }

    /// One letter a child: 1 when it is active, 0 when not.
    static std::string Shown(const Node& parent) {
        std::string shown;
        for (const Ref<Node>& child : parent.GetChildren())
            shown += child->IsActive() ? '1' : '0';
        return shown;
    }
};

TEST_F(DisplayToolsTest, AGroupShowsItsObjectsAndLeavesAllAsTheyAreForAnUnknownKey) {
    Node& looks = Make("SwitchedLooks");
    DisplayObjectGroup& group = *looks.Get<DisplayObjectGroup>();
    struct Case {
        const char* key;
        const char* shown; // Shared, OnlyA, OnlyB, OnlyC
    };
    // The steps share one group and their order matters: "Missing" expects "1010" only because "B"
    // ran just before it. Shared stays on for A and B but goes off for C.
    for (const Case& step : {Case{"A", "1100"}, Case{"B", "1010"}, Case{"Missing", "1010"}, Case{"C", "0001"},
                             Case{"A", "1100"}}) {
        group.Display(step.key);
        EXPECT_EQ(Shown(looks), step.shown) << step.key;
    }
    EXPECT_EQ(group.CurrentShownKey(), "A");

    // Asking again for the key that is shown changes nothing, whatever happened meanwhile.
    looks.Find("OnlyC")->SetActive(true);
    group.Display("A");
    EXPECT_EQ(Shown(looks), "1101");
}

TEST_F(DisplayToolsTest, AChildSwitchShowsOneChildAndLeavesTheIgnoredOneAlone) {
    Node& children = Make("SwitchedChildren");
    DisplayChildSwitchTool& tool = *children.Get<DisplayChildSwitchTool>();
    // There are four children. Index 1 shows the second, 3 names the ignored fourth and so shows
    // none, 4 lies past the end and also shows none, and -2 falls back to the first.
    for (const auto& [index, shown] : {std::pair{1, "0100"}, {3, "0000"}, {4, "0000"}, {-2, "1000"}}) {
        tool.Display(index);
        EXPECT_EQ(Shown(children), shown) << index;
    }

    // The last step above left only the first child shown, so the sorting group of "Second" is
    // switched here by the activity of the tool's own node, not by which child is chosen.
    const Ref<SortingGroup> group = children.Find("Second")->Get<SortingGroup>();
    ASSERT_EQ(tool.SortingGroups().size(), 1U);
    children.SetActive(false);
    EXPECT_FALSE(group->IsEnabled());
    children.SetActive(true);
    EXPECT_TRUE(group->IsEnabled());
}

TEST_F(DisplayToolsTest, AGridPlacesNamesAndTellsEachChildItsColumnAndRow) {
    struct PlaceNote : Component, GridLayoutCell {
        void OnLayoutChanged(int column, int row) override { place = {column, row}; }
        // Starts at a cell that no grid has, so a child that was never told its place cannot pass
        // by chance.
        std::pair<int, int> place{-1, -1};
    };
    Node& grid = Make("GridOfFour");
    PlaceNote& fourth = grid.GetChild(3).Add<PlaceNote>();
    grid.Get<GridLayout2D>()->SetChildsLayout();

    // Child 2 ends the first row at x = 4 and child 3 opens the next one, a unit lower, which
    // makes three columns. Its name and its place both give the column before the row: 0, then 1.
    EXPECT_EQ(grid.GetChild(3).GetLocalPosition(), Vec3(0, -1, 0));
    EXPECT_EQ(grid.GetChild(2).GetLocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(grid.GetChild(3).GetName(), "Cell_0_1");
    EXPECT_EQ(fourth.place, std::pair(0, 1));
}

TEST_F(DisplayToolsTest, AScalerFollowsTheShapeOfTheScreenByItsMatch) {
    struct Case {
        const char* name;
        Vec2 screen;
        float match;
        Vec2 scale;
    };
    // Both templates have the scale (2, 3); the reference screen is 640 x 1138.
    constexpr Vec2 kTwiceAsWide{1280, 1138};
    // A match of 0 takes the x scale for both axes and 1 takes the y scale; 7 gives the same as 1,
    // so the match is clamped. Half way gives 2.625, not the plain mean of 2.5. The stretched kind
    // keeps its axes apart: on the doubled width its y scale halves from 3 to 1.5.
    for (const Case& shape :
         {Case{"ScaledToScreen", kReferenceSize, 0, {2, 2}}, Case{"ScaledToScreen", kTwiceAsWide, 0, {2, 2}},
          Case{"ScaledToScreen", kTwiceAsWide, 1, {3, 3}},
          Case{"ScaledToScreen", kTwiceAsWide, 0.5f, {2.625f, 2.625f}},
          Case{"ScaledToScreen", kTwiceAsWide, 7, {3, 3}},
          Case{"StretchedToScreen", kTwiceAsWide, 0, {2, 1.5f}},
          Case{"StretchedToScreen", kReferenceSize, 0.5f, {2, 3}}}) {
        App::Get<Screen>().SetSize(shape.screen);
        Node& node = Make(shape.name);
        node.Get<SceneObjectAdaptScaler>()->SetMatch(shape.match);
        EXPECT_EQ(node.GetScale(), shape.scale) << shape.name << " " << shape.screen.x << " " << shape.match;
    }
}

TEST_F(DisplayToolsTest, ANotchOffsetIsAppliedOnceOnlyOnANotchedScreen) {
    for (const auto& [height, size] : {std::pair{1138.f, 40.f}, {1422.f, 50.f}}) {
        App::Get<Screen>().SetSize({640, height});
        Node& label = Make("NotchOffset");
        // Hiding and showing the label enables it a second time. An offset that piled up would
        // make the taller screen's 50 into 60, as it adds 10 to the 40 of the reference height.
        label.SetActive(false);
        label.SetActive(true);
        EXPECT_EQ(label.GetSizeDelta().y, size) << height;
    }
}

} // namespace
} // namespace quorin
