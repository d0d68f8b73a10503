/*
 * Checks which nodes a player sees and can tap, looked up by name or path on a small canvas built
 * by hand. Look boils each lookup down to two counts, shown and reachable. While a
 * Sight::FrameMemory lives, lookups within one frame share a reading; the tests change the scene
 * with and without one to show when the change is noticed.
 */
#include "playtest/Sight.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "support/AppTest.h"

#include <optional>

namespace quorin {
namespace {

class SightTest : public AppTest {
protected:
    SightTest() {
        m_Canvas.Add<Canvas>().SetFollowsCamera(true);
        m_Canvas.Add<Raycaster>();
        AddButton("Button", m_Panel).SetLocalPosition(Vec3(-100, 0, 0));
        // Shares its name with the panel's button, so the bare name has two matches. The two are
        // 200 apart and 80 wide, so neither lies over the other.
        AddButton("Button", m_Canvas).SetLocalPosition(Vec3(100, 0, 0));
        // A panel over the second button, which takes its taps.
        AddButton("Cover", m_Canvas).SetLocalPosition(Vec3(100, 0, 0));
        m_Panel.SetSize({400, 400});
    }

    static Node& AddButton(std::string name, Node& parent) {
        Node& node = Node::Create(std::move(name), parent);
        node.SetSize({80, 80});
        node.Add<Image>();
        return node;
    }

    /// How many nodes of the name are shown, and how many of them a tap reaches.
    using Seen = std::pair<std::size_t, std::size_t>;

    static Seen Look(std::string_view name) {
        const std::vector<Ref<Node>> shown = Sight::FindShown(name);
        return {shown.size(), std::ranges::count_if(shown, [](const Ref<Node>& node) {
                    return Sight::FindTapPoint(*node).has_value();
                })};
    }

    // Must stay ahead of m_Panel, whose initializer uses it: members are initialized in the order
    // of their declaration.
    Node& m_Canvas = Node::Create("Canvas");
    Node& m_Panel = Node::Create("Panel", m_Canvas);
};

TEST_F(SightTest, APlayerWhoKeepsHisReadingSeesWhatOneWhoLooksAgainSees) {
    struct Case {
        std::string_view name;
        Seen seen;
    };
    // The bare name finds both buttons, but the cover takes the taps of one, hence {2, 1}. A path
    // has to match whole names and direct parents: "Canvas/Button" leaves out the panel's button,
    // and "utton" finds nothing.
    const Case cases[] = {{"Button", {2, 1}},         {"Panel/Button", {1, 1}},
                          {"Canvas/Button", {1, 0}},  {"Canvas/Panel/Button", {1, 1}},
                          {"/Canvas/Button", {0, 0}}, {"Other/Button", {0, 0}},
                          {"utton", {0, 0}},          {"Canvas/Panel", {1, 1}}};
    RunFrames();
    for (const bool keeps : {false, true}) {
        // Optional, so that one loop body serves both ways: when filled, the memory spans all the
        // lookups of its pass.
        std::optional<Sight::FrameMemory> memory;
        if (keeps)
            memory.emplace();
        for (const Case& test : cases)
            EXPECT_EQ(Look(test.name), test.seen) << test.name << (keeps ? ", kept" : "");
    }
}

TEST_F(SightTest, AKeptReadingLastsUntilTheNextFrame) {
    RunFrames();
    CanvasGroup& fade = m_Panel.Add<CanvasGroup>();
    const Sight::FrameMemory memory;
    EXPECT_EQ(Look("Panel/Button"), Seen(1, 1));
    fade.SetAlpha(0);
    m_Canvas.FindDescendant("Cover")->SetActive(false);
    EXPECT_EQ(Look("Panel/Button"), Seen(1, 1)) << "kept within the frame";
    // This path is asked for here for the first time, after the cover has gone, and still gets the
    // old answer: the reading covers the whole scene, not just the names already looked up.
    EXPECT_EQ(Look("Canvas/Button"), Seen(1, 0)) << "kept within the frame";
    // The memory is still alive here, so a new frame has to renew its reading.
    RunFrames();
    EXPECT_EQ(Look("Panel/Button"), Seen(0, 0));
    EXPECT_EQ(Look("Canvas/Button"), Seen(1, 1)) << "the cover is gone";
}

TEST_F(SightTest, WithoutAKeptReadingAChangeIsSeenAtOnce) {
    RunFrames();
    {
        const Sight::FrameMemory memory;
        EXPECT_EQ(Look("Canvas/Button"), Seen(1, 0));
    }
    // The memory ended with its block. No frame runs between this change and the next lookup, so
    // the lookup has to read the scene itself.
    m_Canvas.FindDescendant("Cover")->SetActive(false);
    EXPECT_EQ(Look("Canvas/Button"), Seen(1, 1));
}

} // namespace
} // namespace quorin
