#include "characters/base/BubblesNode.h"
#include "characters/base/SpeechBalloon.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "hall/scene/BaseSceneNode.h"
#include "support/GameTest.h"

#include <algorithm>
#include <vector>

namespace quorin {
namespace {

/// The world rectangle of a node's own rect, whichever way its character faces.
Rect WorldRect(const Node& node) {
    const Rect rect = node.GetWorldRect();
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

class BubblesNodeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("hall\nwait 1");
    }

    /// Left and right of a wish over a character standing there, in the world.
    static std::pair<float, float> WishSpan(const Node& bubbles) {
        const Node& wish = *bubbles.FindDescendant("PlayGameBubble");
        const Rect bounds = wish.Get<SpriteRenderer>()->GetBounds();
        const float a = wish.ToWorld(bounds.min).x, b = wish.ToWorld(bounds.max).x;
        return {std::min(a, b), std::max(a, b)};
    }
};

TEST_F(BubblesNodeTest, AWishStaysWhollyOnTheScreenWithoutMovingItsCharacter) {
    const Rect screen = Camera::VisibleArea();
    const float middle = (screen.min.x + screen.max.x) / 2, height = (screen.min.y + screen.max.y) / 2;
    struct Case {
        const char* where;
        float x;
        float facing;
    };
    const Case cases[] = {
        {"at the left edge", screen.min.x + 0.05f, 1},
        {"at the left edge, turned round", screen.min.x + 0.05f, -1},
        {"at the right edge", screen.max.x - 0.05f, 1},
        {"half off on the right, turned round", screen.max.x + 0.1f, -1},
    };
    Node& bubbles = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
    BubblesNode& bubble = *bubbles.Get<BubblesNode>();
    bubble.ShowBubble_PlayGame(*App::Get<Assets>().FindSprite("icon_lock"), false, "pcgame_1001");
    ASSERT_TRUE(bubble.isGameBubble());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        bubbles.SetScale(Vec2(c.facing, 1));
        bubbles.SetPosition(Vec2(c.x, height));
        Wait(0.1);
        EXPECT_EQ(bubbles.GetPosition().x, c.x);
        const auto [left, right] = WishSpan(bubbles);
        EXPECT_GE(left, screen.min.x - 0.001f);
        EXPECT_LE(right, screen.max.x + 0.001f);

        // Back in the middle, the wish is over his head again.
        bubbles.SetPosition(Vec2(middle, height));
        Wait(0.1);
        EXPECT_EQ(bubbles.FindDescendant("Styles")->GetLocalPosition().x, 0);
    }
    // A guest of the hall seen from the next room keeps his wish out of sight, off its back arrow.
    for (const float away : {screen.max.x + 3, screen.min.x - 3}) {
        bubbles.SetPosition(Vec2(away, height));
        Wait(0.1);
        const auto [left, right] = WishSpan(bubbles);
        EXPECT_TRUE(right < screen.min.x || left > screen.max.x) << "a wish of one at " << away << " shows";
    }
}

// Once a guest's words were cut off at the screen's edge.
TEST_F(BubblesNodeTest, ASayingStaysWhollyOnTheScreenAtItsEdges) {
    const Rect screen = Camera::VisibleArea();
    const float height = (screen.min.y + screen.max.y) / 2;
    Node& bubbles = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
    BubblesNode& bubble = *bubbles.Get<BubblesNode>();
    bubble.ShowBubble_Chat("One more round, then home. Honest, this is the very last one.", Tween::kForever);
    const Node& panel = *bubbles.FindDescendant("ChatBubble")->FindDescendant("Panel");
    for (const float x :
         {screen.min.x + 0.02f, screen.min.x + 0.1f, screen.max.x - 0.02f, screen.max.x - 0.1f}) {
        SCOPED_TRACE(x);
        bubbles.SetPosition(Vec2(x, height));
        Wait(0.1);
        const Rect raw = panel.GetWorldRect();
        const Rect area{glm::min(raw.min, raw.max), glm::max(raw.min, raw.max)};
        EXPECT_GE(area.min.x, screen.min.x - 0.001f);
        EXPECT_LE(area.max.x, screen.max.x + 0.001f);
    }
}

// Seen from the next room, a guest of the hall at its edge once had his words float over that room,
// and with the camera between the two they were cut where the hall ends.
TEST_F(GameTest, ASayingStaysInSightWithinItsSpeakersRoomOrIsNotSeen) {
    Play("enter\ndismiss");
    const std::optional<Rect> hall = BaseSceneNode::SpanAround(Vec2(0));
    ASSERT_TRUE(hall);
    const float height = Camera::VisibleArea().Center().y;
    Node& bubbles = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
    bubbles.Get<BubblesNode>()->ShowBubble_Chat("Back in a moment.", Tween::kForever);
    const Node& balloon = *bubbles.FindDescendant("ChatBubble");
    struct Case {
        const char* where;
        float camera; ///< How far the camera stands left of the hall's middle.
        float speaker;
        float facing;
        bool seen;
    };
    const float edge = hall->min.x;
    const Case cases[] = {
        {"at the hall's left edge, the camera on the hall", 0, edge + 0.2f, 1, true},
        {"at the hall's left edge, the camera half way to the next room", 2, edge + 0.2f, 1, true},
        {"the same, turned round", 2, edge + 0.2f, -1, true},
        {"at the hall's left edge, the camera in the next room", 7, edge + 0.2f, 1, false},
        {"in the hall's middle, the camera in the next room", 7, 0, 1, false},
        {"in the next room, the camera there", 7, edge - 1.5f, 1, true},
        {"in the next room at its edge, the camera half way", 2, edge - 0.2f, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        BaseSceneNode::SetCameraFocus(Vec2(-c.camera, Camera::VisibleArea().Center().y));
        bubbles.SetScale(Vec2(c.facing, 1));
        bubbles.SetPosition(Vec2(c.speaker, height));
        Wait(0.1);
        const Node& panel = *balloon.FindDescendant("Panel");
        ASSERT_EQ(panel.IsActiveInTree(), c.seen);
        if (!c.seen)
            continue;
        const Rect screen = Camera::VisibleArea();
        const Rect room = screen.Intersection(*BaseSceneNode::SpanAround(Vec2(c.speaker, height)));
        const Rect words = WorldRect(panel), pointer = WorldRect(*balloon.FindDescendant("Tail"));
        constexpr float slack = 0.001f;
        EXPECT_GE(words.min.x, room.min.x - slack);
        EXPECT_LE(words.max.x, room.max.x + slack);
        EXPECT_LT(pointer.min.x, c.speaker + 0.3f);
        EXPECT_GT(pointer.max.x, c.speaker - 0.3f);
    }
    BaseSceneNode::SetCameraFocus();
}

TEST_F(BubblesNodeTest, ASayingWaitsUnseenWhileItWouldCoverAnOlderOneOrAnAlert) {
    const Rect screen = Camera::VisibleArea();
    const Vec2 middle = (screen.min + screen.max) / 2.f;
    Node& first = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
    Node& second = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
    first.SetPosition(middle);
    second.SetPosition(middle + Vec2(0.3f, 0));
    const auto waits = [](const Node& bubbles) {
        const Node& balloon = *bubbles.FindDescendant("ChatBubble");
        const bool seen = balloon.FindDescendant("Panel")->IsActiveInTree();
        EXPECT_EQ(balloon.Get<SpeechBalloon>()->IsWaiting(), !seen);
        return !seen;
    };
    first.Get<BubblesNode>()->ShowBubble_Chat("No Spellbound Deck? Really?", 3);
    Wait(0.1);
    second.Get<BubblesNode>()->ShowBubble_Chat("No Spellbound Deck? Really?", 3);
    Wait(0.1);
    EXPECT_FALSE(waits(first));
    EXPECT_TRUE(waits(second));

    // Walked clear of the other, he is heard; back beside it, he waits again.
    second.SetPosition(middle + Vec2(2.5f, 0));
    Wait(0.1);
    EXPECT_FALSE(waits(second));
    second.SetPosition(middle + Vec2(0.3f, 0));
    Wait(0.1);
    EXPECT_TRUE(waits(second));

    // Once the older one is gone, the later one shows where it stands.
    first.Get<BubblesNode>()->HideBubble();
    Wait(0.1);
    EXPECT_FALSE(waits(second));

    // Nor does a saying cover an alert, which is there to be seen and tapped.
    first.Get<BubblesNode>()->ShowBubble_Exclamation();
    Wait(0.1);
    EXPECT_TRUE(waits(second));
}

TEST_F(BubblesNodeTest, ASayingBreaksIntoLinesOfEvenLength) {
    Node& bubbles = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
    SpeechBalloon& balloon = *bubbles.FindDescendant("ChatBubble")->Get<SpeechBalloon>();
    Text& label = *bubbles.FindDescendant("ChatBubble")->FindDescendant("Label")->Get<Text>();
    struct Case {
        const char* text;
        bool wraps;
    };
    for (const auto& [text, wraps] :
         {Case{"Really?", false},
          {"No Spellbound Deck? Really?", true},
          {"连《萝卜农场》都没有……", true},
          {"One more round, then home. Honest, this is the very last one.", true}}) {
        SCOPED_TRACE(text);
        balloon.SetText(text);
        const Node& node = label.GetNode();
        const float width = node.GetSize().x, height = node.GetSize().y;
        EXPECT_FALSE(label.Overflows());
        if (!wraps) {
            EXPECT_NEAR(width, label.GetPreferredWidth(), 1.5f);
            continue;
        }
        // Any narrower and it would take another line; the last line is not left nearly empty.
        label.GetNode().SetSize({width - 2, 0});
        EXPECT_GT(label.GetPreferredHeight(), height);
        label.GetNode().SetSize({width, height});
    }
}

TEST_F(BubblesNodeTest, InACrowdNothingShownCoversAnythingElseShown) {
    const Rect screen = Camera::VisibleArea();
    const float middle = (screen.min.x + screen.max.x) / 2, height = (screen.min.y + screen.max.y) / 2;
    struct Speaker {
        float x;
        float facing;
        const char* says; ///< Or nothing, for one who wishes for a game.
    };
    // Two disappointed guests at the counter, a third turned round between them, one who wishes for
    // a game among them, and two more near the right edge.
    const Speaker speakers[] = {
        {middle - 0.2f, 1, "No Beat Parade? Really?"},
        {middle, -1, "This chair is warm."},
        {middle + 0.15f, 1, nullptr},
        {middle + 0.3f, 1, "No Beat Parade? Really?"},
        {screen.max.x - 0.3f, 1, "Is the wifi down again, or is it me?"},
        {screen.max.x - 0.6f, -1, "One more round!"},
    };
    std::vector<Node*> feet;
    for (const Speaker& speaker : speakers) {
        Node& bubbles = App::Get<Assets>().GetTemplate("Bubbles").Instantiate();
        bubbles.SetScale(Vec2(speaker.facing, 1));
        bubbles.SetPosition(Vec2(speaker.x, height));
        BubblesNode& bubble = *bubbles.Get<BubblesNode>();
        if (speaker.says)
            bubble.ShowBubble_Chat(speaker.says, Tween::kForever);
        else
            bubble.ShowBubble_PlayGame(*App::Get<Assets>().FindSprite("icon_lock"), false, "pcgame_1001");
        feet.push_back(&bubbles);
        Wait(0.1);
    }

    std::vector<Rect> shown;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        SCOPED_TRACE(i);
        if (!speakers[i].says) {
            const std::optional<Rect> wish = feet[i]->Get<BubblesNode>()->PictureArea();
            ASSERT_TRUE(wish);
            shown.push_back(*wish);
            continue;
        }
        const Node& balloon = *feet[i]->FindDescendant("ChatBubble");
        const Node& panel = *balloon.FindDescendant("Panel");
        if (!panel.IsActiveInTree())
            continue;
        const Rect words = WorldRect(panel), pointer = WorldRect(*balloon.FindDescendant("Tail"));
        constexpr float slack = 0.001f;
        EXPECT_GE(words.min.x, screen.min.x - slack);
        EXPECT_LE(words.max.x, screen.max.x + slack);
        // The tail is over the speaker, and joins the panel where it is straight.
        EXPECT_NEAR((pointer.min.x + pointer.max.x) / 2, speakers[i].x, slack);
        EXPECT_GT(pointer.min.x, words.min.x);
        EXPECT_LT(pointer.max.x, words.max.x);
        shown.push_back(words);
    }
    EXPECT_GE(shown.size(), 2u) << "the wish and at least one saying are seen";
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << " and " << j << " overlap";
}

} // namespace
} // namespace quorin
