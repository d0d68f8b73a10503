#include "characters/base/BubblesNode.h"
#include "characters/base/BalloonCrowd.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

#include <algorithm>
#include <vector>

namespace quorin {
namespace {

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
}

/// The world rectangle of a node's own rect, whichever way its character faces.
Rect WorldRect(const Node& node) {
    const Rect rect = node.GetWorldRect();
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.001f;
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

TEST_F(BubblesNodeTest, CrowdedSpeakersKeepTheirWordsApartAndTheirWishesUncovered) {
    const Rect screen = Camera::VisibleArea();
    const float middle = (screen.min.x + screen.max.x) / 2, height = (screen.min.y + screen.max.y) / 2;
    struct Speaker {
        float x;
        float facing;
        const char* says; ///< Or nothing, for one who wishes for a game.
    };
    // Two disappointed guests at the counter, a third turned round between them, one who wishes for
    // a game among them, and two more against the right edge.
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
    }
    Wait(0.2);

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
        const Node& tail = *balloon.FindDescendant("Tail");
        ASSERT_TRUE(panel.IsActiveInTree()) << "room was found for every one of them";
        const Rect words = WorldRect(panel), pointer = WorldRect(tail);
        EXPECT_TRUE(Inside(words, screen));
        // The tail's tip is over the speaker, and its other end still reaches into the panel.
        EXPECT_NEAR((pointer.min.x + pointer.max.x) / 2, speakers[i].x, 0.001f);
        EXPECT_NEAR(pointer.min.y, balloon.ToWorld({0, -2}).y, 0.001f);
        EXPECT_GT(pointer.max.y, words.min.y);
        EXPECT_GT(pointer.min.x, words.min.x);
        EXPECT_LT(pointer.max.x, words.max.x);
        shown.push_back(words);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << " and " << j << " overlap";

    // Once the first one has had his say, the one that gave way comes back down.
    const float lifted = WorldRect(*feet[3]->FindDescendant("ChatBubble/Panel")).min.y;
    for (Node* node : {feet[0], feet[1], feet[2]})
        node->Get<BubblesNode>()->HideBubble();
    feet[2]->Get<BubblesNode>()->ClickGameBubble();
    Wait(0.1);
    EXPECT_LT(WorldRect(*feet[3]->FindDescendant("ChatBubble/Panel")).min.y, lifted - 0.1f);
}

TEST(PlaceBalloonsTest, EachFindsRoomNearItsOwnPlaceOrWaits) {
    const Rect screen{{0, 0}, {4, 4}};
    const auto balloon = [](float x, float y) {
        return BalloonWish{
            .panel = Rect::FromCorner({x, y}, {1.2f, 0.5f}), .reachLeft = 0.3f, .reachRight = 0.3f};
    };
    struct Case {
        const char* what;
        std::vector<Rect> keepClear;
        std::vector<BalloonWish> balloons;
        std::vector<Vec2> offsets; ///< The one expected for each, where it matters.
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"apart, none moves", {}, {balloon(0.5f, 1), balloon(2.2f, 1)}, {{0, 0}, {0, 0}}, {true, true}},
        {"a little overlap is slid away",
         {},
         {balloon(0.5f, 1), balloon(1.6f, 1)},
         {{0, 0}, {0.16f, 0}},
         {true, true}},
        {"the newer is lifted over the older",
         {},
         {balloon(1, 1), balloon(1.1f, 1)},
         {{0, 0}, {0, 0.56f}},
         {true, true}},
        {"a wish is never covered",
         {Rect::FromCorner({1.2f, 1.1f}, {0.8f, 0.8f})},
         {balloon(1, 1)},
         {{0, 0.96f}},
         {true}},
        {"kept on the screen", {}, {balloon(-0.2f, 1)}, {{0.2f, 0}}, {true}},
        {"no room under the top waits", {}, {balloon(1, 3), balloon(1, 3)}, {{0, 0}, {}}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<BalloonPlace> places = PlaceBalloons(screen, c.keepClear, c.balloons, 0.06f);
        ASSERT_EQ(places.size(), c.balloons.size());
        std::vector<Rect> taken = c.keepClear;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].shown, c.shown[i]) << i;
            if (!places[i].shown)
                continue;
            EXPECT_NEAR(places[i].offset.x, c.offsets[i].x, 0.001f) << i;
            EXPECT_NEAR(places[i].offset.y, c.offsets[i].y, 0.001f) << i;
            const Rect panel{c.balloons[i].panel.min + places[i].offset,
                             c.balloons[i].panel.max + places[i].offset};
            EXPECT_TRUE(Inside(panel, screen)) << i;
            for (const Rect& other : taken)
                EXPECT_FALSE(panel.Overlaps(other)) << i;
            taken.push_back(panel);
        }
    }
}

} // namespace
} // namespace quorin
