#include "engine/scene/EffectSeeds.h"

#include "engine/assets/Assets.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class EffectSeedsTest : public AppTest {
protected:
    /// What a burst of confetti and a shake look like a moment after they begin, on a stage of a fresh run
    /// that first made `unrelated` other objects: nodes beside them and nodes made and gone again.
    std::vector<Vec2> Effects(int unrelated) {
        RenewApp();
        Node& stage = Node::Create("Stage");
        for (int i = 0; i < unrelated; ++i) {
            Node::Create("Label", stage);
            Node::Create("Gone").DestroyNow();
        }
        App::Get<Assets>().GetTemplate("Confetti").Instantiate(stage);
        Node& shaken = Node::Create("Shaken", stage);
        Tweens::Shake(shaken, 10, 1);
        RunSeconds(0.25);
        return Seen(shaken);
    }

    /// Where the shaken node stands, then the corners of all that is drawn.
    static std::vector<Vec2> Seen(const Node& shaken) {
        std::vector<Vec2> seen{Vec2(shaken.GetLocalPosition())};
        ScenePainter painter;
        for (const DrawBatch& batch : painter.Paint(kReferenceSize, Pace::Still).GetBatches())
            for (const Vertex& vertex : batch.vertices)
                seen.push_back(vertex.position);
        return seen;
    }
};

TEST_F(EffectSeedsTest, AnEffectLandsTheSameHoweverManyOtherObjectsWereMadeBeforeIt) {
    const std::vector<Vec2> alone = Effects(0);
    ASSERT_GT(alone.size(), 70u * 4);
    EXPECT_NE(alone.front(), Vec2(0));
    EXPECT_EQ(Effects(50), alone);
    EXPECT_EQ(Effects(1), alone);
}

TEST_F(EffectSeedsTest, TheNextEffectAtOnePlaceDrawsOtherNumbersAndANamesakeStandsElsewhere) {
    Node& stage = Node::Create("Stage");
    Node& shaken = Node::Create("Shaken", stage);
    const std::uint64_t first = EffectSeeds::For(shaken);
    EXPECT_NE(EffectSeeds::For(shaken), first);
    // A namesake beside it is another place; one of another name before it moves nothing.
    EXPECT_NE(EffectSeeds::For(Node::Create("Shaken", stage)), first);

    RenewApp();
    Node& again = Node::Create("Stage");
    Node::Create("Label", again);
    EXPECT_EQ(EffectSeeds::For(Node::Create("Shaken", again)), first);
}

} // namespace
} // namespace quorin
