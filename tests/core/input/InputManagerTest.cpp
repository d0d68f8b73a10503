/*
 * Feeds made-up pointer events to the input manager and checks who takes a tap, and when a press
 * counts as a click, a drag or neither. The sprite buttons all lie over the world's origin, so
 * that they compete for one tap with each other and with the UI masks. Each test queues events,
 * runs frames so that they are handled, and compares the trail of letters and words that the
 * callbacks append.
 */
#include "core/input/InputManager.h"
#include "core/input/SpriteButton.h"
#include "engine/controls/Button.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/Image.h"
#include "engine/draw/SortingGroup.h"
#include "engine/input/Input.h"
#include "support/AppTest.h"
#include "support/Bundles.h"

namespace quorin {
namespace {

// Claims a swipe at all times, so that a test which provides it can tap in the middle of one.
struct BusySwipe : SceneSwipe {
    bool IsDragging() override { return true; }
};

class InputManagerTest : public AppTest, public Object {
protected:
    using Kind = InputEvent::Kind;

    // Every press plays the click sound.
    InputManagerTest() { LoadAllBundles(); }

    /// Over the world's origin.
    SpriteButton& AddButton(char mark, float z = 0) {
        Node& node = Node::Create({mark});
        node.SetPosition(Vec3(0, 0, z));
        node.Add<HitBox>().SetBox(Rect::FromCenter({0, 0}, {1, 1}));
        auto& button = node.Add<SpriteButton>();
        // The mark is the letter that a click adds to the trail, which so tells which buttons were
        // clicked and in what order.
        button.onClick.Add(this, [this, mark] { m_Trail += mark; });
        return button;
    }

    static Node& AddMask(int order) {
        Node& node = Node::Create("Mask");
        node.Add<Canvas>().SetOrder(order);
        node.Add<Raycaster>();
        node.Add<Image>();
        node.SetSize({10, 10});
        return node;
    }

    // The offset is added after the projection to the screen, so it counts in pixels whatever the
    // camera's scale. Frames run after each push, so two calls never share a frame.
    void Point(Kind kind, Vec2 pixelsFromOrigin = {0, 0}) {
        App::Get<Input>().Push({.kind = kind, .position = Camera::WorldToScreen({0, 0}) + pixelsFromOrigin});
        RunFrames();
    }

    void Tap(double seconds = 0) {
        RunFrames();
        Point(Kind::PointerDown);
        RunSeconds(seconds);
        Point(Kind::PointerUp);
    }

    std::string m_Trail;
};

TEST_F(InputManagerTest, ADragStartsBeyondOnePixel) {
    auto& input = InputManager::Instance();
    input.onPress.Add(this, [this](bool isDown) { m_Trail += isDown ? "down;" : "up;"; });
    input.onDragStart.Add(this, [this] { m_Trail += "start;"; });
    input.onDragUpdate.Add(this, [this](Vec2 delta) { m_Trail += Format("{0};", delta.x); });
    input.onDragComplete.Add(this, [this] { m_Trail += "end;"; });

    Point(Kind::PointerDown);
    // One pixel from the press is no drag yet. At 1.5 the drag starts, and its first delta is the
    // whole 1.5 from the press, not the 0.5 since the last move. The end of the drag is reported
    // before the release.
    Point(Kind::PointerMove, {1, 0});
    Point(Kind::PointerMove, {1.5f, 0});
    Point(Kind::PointerUp, {1.5f, 0});
    EXPECT_EQ(m_Trail, "down;start;1.5;end;up;");
}

TEST_F(InputManagerTest, OrderThenDepthThenNearnessDecideWhoTakesTheTap) {
    // With equal depth and order, the smallest z is nearest, so 'a' takes the first tap. Depth 1
    // then puts 'b' ahead although it lies farthest, and order 1 puts 'c' ahead of 'b', whose
    // depth is still the greater.
    AddButton('a', -1);
    SpriteButton& far = AddButton('b', 1);
    SpriteButton& between = AddButton('c', 0);
    Tap();
    far.SetDepth(1);
    Tap();
    between.SetOrder(1);
    Tap();
    EXPECT_EQ(m_Trail, "abc");
}

TEST_F(InputManagerTest, OnlyASpriteLiftedOverTheRearmostUITakesATapThroughIt) {
    SpriteButton& button = AddButton('a');
    AddMask(10);
    AddMask(30);
    Tap();
    EXPECT_EQ(m_Trail, "");

    auto& lift = button.GetNode().Add<SortingGroup>();
    lift.SetLayer(SortingLayer::UI);
    // Order 20 is above the mask at 10 but below the one at 30: passing the rearmost mask is
    // enough.
    lift.SetOrder(20);
    Tap();
    EXPECT_EQ(m_Trail, "a");
}

/// A tap whose press and release come in one frame (a touchpad's tap, a slow frame) closes the popup
/// and is spent: what lay behind the popup does not take it as well.
TEST_F(InputManagerTest, AControlThatClosesItsPopupAtOnceKeepsTheTapFromTheWorldBehindIt) {
    AddButton('a');
    Node& mask = AddMask(10);
    mask.Add<Button>().onClick.Add(this, [this, &mask] {
        m_Trail += "close;";
        mask.SetActive(false);
    });
    RunFrames();
    // Push runs no frame by itself, so this press is still waiting when Point adds the release.
    App::Get<Input>().Push({.kind = Kind::PointerDown, .position = Camera::WorldToScreen({0, 0})});
    Point(Kind::PointerUp);
    EXPECT_EQ(m_Trail, "close;");
    // The next tap does reach the button, so the first one was withheld from it and did not merely
    // miss.
    Tap();
    EXPECT_EQ(m_Trail, "close;a");
}

TEST_F(InputManagerTest, ALongPressASlideAndASwipeAreNoClicks) {
    // The trail must end as one "over": a single one of the three gestures below raises onOver,
    // and none raises a click.
    AddButton('a').onOver.Add(this, [this] { m_Trail += "over"; });
    Tap(0.6);

    Point(Kind::PointerDown, {200, 0});
    Point(Kind::PointerMove);
    Point(Kind::PointerUp);

    App::Provide<SceneSwipe>(std::make_shared<BusySwipe>());
    Tap();
    EXPECT_EQ(m_Trail, "over");
}

TEST_F(InputManagerTest, ATutorialWaitsForTheNextClickOnly) {
    SpriteButton& button = AddButton('a');
    Tap();
    // The routine starts after a first tap, which must not count: it still runs a second later,
    // and the second tap ends it.
    const RoutineHandle waiting = button.StartRoutine(button.IWaitUntilClick());
    RunSeconds(1);
    EXPECT_TRUE(waiting.IsRunning());
    Tap();
    RunSeconds(0.1);
    EXPECT_TRUE(waiting.IsDone());
}

} // namespace
} // namespace quorin
