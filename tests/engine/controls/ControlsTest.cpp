/*
 * Drives the controls of one panel through the input queue, as a player would, and checks clicks,
 * toggles, layout, scrolling and text entry. Pointer events are aimed at the middle of a named
 * node, converted to screen coordinates and pushed into Input. Send runs a frame after each event,
 * so a press and its release fall in separate frames.
 */
#include "engine/assets/Assets.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Toggle.h"
#include "engine/draw/Camera.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class ControlsTest : public AppTest {
protected:
    Node& Named(std::string_view name) { return *m_Panel.FindDescendant(name); }

    /// The offset is in reference pixels.
    void Point(InputEvent::Kind kind, std::string_view name, Vec2 offset = {}) {
        // The rectangle is in world units, so the offset is divided by the pixels per unit before
        // it is added; the camera then turns the sum into screen coordinates.
        const Vec2 world = Named(name).GetWorldRect().Center() + offset / kPixelsPerUnit;
        Send({.kind = kind, .position = Camera::WorldToScreen(world)});
    }
    void Tap(std::string_view name) {
        Point(InputEvent::Kind::PointerDown, name);
        Point(InputEvent::Kind::PointerUp, name);
    }
    void Send(InputEvent event) {
        App::Get<Input>().Push(std::move(event));
        RunFrames();
    }
    void CountClicks(Node& node) {
        node.Get<Button>()->onClick.Add(&node, [this] { ++m_Clicks; });
    }

    Node& m_Panel = App::Get<Assets>().GetTemplate("ControlsPanel").Instantiate();
    int m_Clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    RunFrames();
    CountClicks(Named("Confirm"));
    Tap("Confirm");
    EXPECT_EQ(m_Clicks, 1);

    Point(InputEvent::Kind::PointerDown, "Confirm");
    // Released 300 pixels to the side of the press, so it is no click.
    Point(InputEvent::Kind::PointerUp, "Confirm", {300, 0});
    Named("Confirm").Get<Button>()->SetInteractable(false);
    Tap("Confirm");
    // Gives the button time to return from its pressed look; the scale must end at exactly 1.
    RunSeconds(1);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(Named("Confirm").GetScale(), Vec2(1));
}

TEST_F(ControlsTest, TabsKeepExactlyOneOn) {
    RunFrames();
    const Ref<Toggle> first = Named("First").Get<Toggle>();
    const Ref<Toggle> second = Named("Second").Get<Toggle>();
    Tap("Second");
    // A second tap on the tab that is on must not switch it off, or no tab would be on.
    Tap("Second");
    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
}

TEST_F(ControlsTest, ARowFitsItsActiveChildren) {
    Layout::RunNow(m_Panel);
    EXPECT_EQ(Named("Tabs").GetSize().x, 100 + 10 + 120 + 2 * 5);
    Named("First").SetActive(false);
    RunFrames();
    // With "First" hidden its width of 100 goes and so does the gap of 10: 240 becomes 130.
    EXPECT_EQ(Named("Tabs").GetSize().x, 120 + 2 * 5);
    EXPECT_EQ(Named("Second").GetLocalPosition().x, 0);
}

TEST_F(ControlsTest, APanelGrowsInTheFrameInWhichItsWordsGrow) {
    Text& source = *Named("Source/Label").Get<Text>();
    source.SetText("Shop");
    RunFrames();
    const float oneLine = Named("Facts").GetSize().y;
    const auto laidOut = [&] {
        const Rect words = Named("Source").GetWorldRect();
        const Rect below = Named("Today").GetWorldRect();
        const Rect panel = Named("Facts").GetWorldRect();
        // World y grows upwards: the top of "Today" may not lie above the bottom of "Source", and
        // the panel must enclose both.
        return below.max.y <= words.min.y && panel.min.y <= below.min.y && panel.max.y >= words.max.y;
    };
    EXPECT_TRUE(laidOut());

    // Later, and from one frame to the next: wrapped words, words taken back, a panel that was hidden.
    const std::string twoLines = "Won in the tournaments of the mini games and found in the street";
    for (const std::string& words : {twoLines, std::string("Shop"), twoLines}) {
        source.SetText(words);
        RunFrames();
        EXPECT_TRUE(laidOut()) << words;
        // Taller exactly when the words wrap, so the panel must shrink again as well as grow.
        EXPECT_EQ(Named("Facts").GetSize().y > oneLine, words == twoLines) << words;
    }
    Named("Facts").SetActive(false);
    RunFrames();
    source.SetText("Shop");
    Named("Facts").SetActive(true);
    RunFrames();
    EXPECT_TRUE(laidOut());
    EXPECT_EQ(Named("Facts").GetSize().y, oneLine);

    // Words set after the frame's pass, as a late routine or a script between frames does, are laid out
    // before the picture is taken.
    source.SetText(twoLines);
    // No frame runs between the new words and this call, so the painter has to bring the layout up
    // to date itself.
    ScenePainter().Paint(Vec2(640, 1138), Pace::Still);
    EXPECT_TRUE(laidOut());
    EXPECT_GT(Named("Facts").GetSize().y, oneLine);
}

TEST_F(ControlsTest, AListRecyclesItsCellsAndADragIsNoClick) {
    const Ref<RecyclingList> list = Named("List").Get<RecyclingList>();
    int count = 100;
    // The count is read through a reference, so changing the variable and calling Refresh is
    // enough to shorten the list below.
    list->SetSource(list, [&] { return count; }, [](int, Node&) {});
    list->Refresh();
    RunFrames();
    CountClicks(*list->FindCell(1));

    Point(InputEvent::Kind::PointerDown, "List");
    // Six moves of 20 pixels, one a frame, give the drag its speed at release. The hand covers 120
    // pixels, so an offset above 300 must come from coasting.
    for (int step = 1; step <= 6; ++step)
        Point(InputEvent::Kind::PointerMove, "List", {0, step * 20});
    Point(InputEvent::Kind::PointerUp, "List", {0, 120});
    RunSeconds(3);
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_GT(list->GetOffset(), 300) << "a flick coasts on";

    list->JumpToIndex(50);
    EXPECT_NEAR(list->FindCell(50)->GetWorldRect().max.y, Named("List").GetWorldRect().max.y, 1e-3);
    // Of 100 items at most five have nodes; the others reuse them as the list moves.
    EXPECT_LE(list->GetContent().ChildCount(), 5);

    count = 2;
    list->Refresh();
    EXPECT_TRUE(list->FindCell(0));
    EXPECT_FALSE(list->FindCell(2));
}

TEST_F(ControlsTest, ATextFieldCountsAndErasesWholeCharacters) {
    RunFrames();
    const Ref<TextField> field = Named("Field").Get<TextField>();
    // The field has not been tapped yet, so this text must not reach it.
    Send({.kind = InputEvent::Kind::Text, .text = "unheard"});
    Tap("Field");
    Send({.kind = InputEvent::Kind::Text, .text = "猫a\n咪网吧"});
    // The line break is dropped and the text ends after four characters, which are ten bytes in
    // UTF-8.
    EXPECT_EQ(field->GetText(), "猫a咪网");

    Send({.kind = InputEvent::Kind::Edit, .key = EditKey::Left});
    // The caret stands before the last character, so this erases the one in front of it, all three
    // of its bytes.
    Send({.kind = InputEvent::Kind::Edit, .key = EditKey::Backspace});
    Send({.kind = InputEvent::Kind::Composition, .text = "mi"});
    EXPECT_EQ(field->GetText(), "猫a网");
    // Text still being composed shows in the label at the caret but is not part of the field's
    // text.
    EXPECT_EQ(Named("Field/Label").Get<Text>()->GetText(), "猫ami网");

    // A tap on another control ends the editing, and the caret goes with it.
    Tap("Confirm");
    EXPECT_FALSE(App::Get<Input>().TextCaret());
}

} // namespace
} // namespace quorin
