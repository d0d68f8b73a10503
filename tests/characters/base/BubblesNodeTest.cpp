#include "characters/base/BubblesNode.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

#include <algorithm>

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

} // namespace
} // namespace quorin
