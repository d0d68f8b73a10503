/*
 * Builds bars, a silhouette and a keyed node, changes them through their public calls and checks
 * the result on the nodes and images beneath. The bars and the silhouette come from named
 * templates, made anew in each test, so no test depends on what another has set.
 */
#include "engine/assets/Assets.h"
#include "engine/draw/Image.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/small/HashKey.h"
#include "ui/widgets/small/SolidColor.h"

namespace quorin {
namespace {

class SmallWidgetsTest : public AppTest {
protected:
    static Node& Make(const char* name) { return App::Get<Assets>().GetTemplate(name).Instantiate(); }
};

TEST_F(SmallWidgetsTest, ABarShowsItsValueFromTheSideItGrowsFrom) {
    struct Case {
        const char* bar;
        float maskWidth;
        float fill;
    };
    for (const Case& bar : {Case{"ShrinkingBar", 150, 1}, Case{"ShrinkingBarFromTheLeft", 50, 1},
                            Case{"FilledBar", 200, 0.25f}, Case{"FilledBarFromTheLeft", 200, 0.75f}}) {
        // At 0.25 the two shrinking masks are 150 and 50 wide, which together make the 200 of the
        // filled bars. Those keep their width and show the value as a fill of 0.25 or 0.75.
        Node& node = Make(bar.bar);
        node.Get<ProgressBar>()->SetValue(0.25f);
        const Node& mask = node.GetChild(0);
        EXPECT_FLOAT_EQ(mask.GetSize().x, bar.maskWidth) << bar.bar;
        // A mask without an image is judged by its width alone.
        if (const Ref<Image> image = mask.Get<Image>())
            EXPECT_FLOAT_EQ(image->GetFill(), bar.fill) << bar.bar;
    }
}

TEST_F(SmallWidgetsTest, ASilhouetteIsOpaqueBlackAndLiftsToWhite) {
    Node& node = Make("Silhouette");
    node.Get<SolidColor>()->SetSolidColor(true);
    EXPECT_EQ(node.Get<Image>()->GetColor(), (Color{0, 0, 0, 1}));
    node.Get<SolidColor>()->SetSolidColor(false);
    EXPECT_EQ(node.Get<Image>()->GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(SmallWidgetsTest, AKeyIsNewAtEveryCallAndBeginsWithItsObject) {
    const Ref<Node> node = Node::Create("Keyed");
    const std::string first = HashKey::Create(node, "Tick");
    const std::string second = HashKey::Create(node, "Tick");
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.starts_with(std::to_string(node->GetInstanceId()))) << first;
    EXPECT_TRUE(first.ends_with("Tick"));
    // Without an object there is no id to begin with, so the key is empty.
    EXPECT_EQ(HashKey::Create(Ref<Node>(), "Tick"), "");
}

} // namespace
} // namespace quorin
