/*
 * Builds small scenes and checks the order in which SceneOrder lists their nodes for drawing and
 * for taps. Nodes that draw have one-letter names, so a whole walk reads as a string: Drawn gives
 * it back to front, Tapped front to back at one point of the screen. The tests change the scene
 * between walks and compare the strings again, so a stale list in a node shows up as a wrong
 * letter. The last tests compare one search for tap takers anywhere with HitTest at single points,
 * and check the canvas against the screen.
 */
#include "engine/draw/list/SceneOrder.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/ClipRect.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/HitTest.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/AppTest.h"

#include <ranges>

namespace quorin {
namespace {

class SceneOrderTest : public AppTest {
protected:
    // m_Canvas already exists here, because its initializer runs before this body. Without the
    // Raycaster its images would be drawn but never tapped.
    SceneOrderTest() {
        m_Canvas.Add<Canvas>().SetFollowsCamera(true);
        m_Canvas.Add<Raycaster>();
    }

    static Node& AddImage(std::string name, Node& parent) {
        Node& node = Node::Create(std::move(name), parent);
        node.SetSize({100, 100});
        node.Add<Image>();
        return node;
    }

    // With no parent the sprite stands outside m_Canvas and sorts by layer, order and depth. A
    // larger z is farther away, so it is drawn earlier.
    static Node& AddSprite(std::string name, float z, int order = 0, Ref<Node> parent = {}) {
        Node& node = Node::Create(std::move(name), parent);
        node.SetLocalPosition(Vec3(0, 0, z));
        SpriteRenderer& sprite = node.Add<SpriteRenderer>();
        sprite.SetSprite("icon_coin");
        sprite.SetOrder(order);
        node.Add<HitBox>();
        return node;
    }

    // Gives the node's subtree a place by its own order instead of its place in the tree. The
    // canvas is returned so that a test can take the lift away again.
    static Canvas& Lift(Node& node, int order) {
        Canvas& canvas = node.Add<Canvas>();
        canvas.SetOwnOrder(true);
        canvas.SetOrder(order);
        return canvas;
    }

    /// Back to front.
    static std::string Drawn() {
        // The SceneOrder is new for each call, so whatever survives from one walk to the next is
        // kept by the nodes.
        std::string names;
        SceneOrder order;
        for (const SceneOrder::Item& item : order.FindDrawables(Scene::Instance().Root()))
            names += item.node->GetName();
        return names;
    }

    /// Front to back.
    static std::string Tapped(Vec2 fromMiddle = {0, 0}) {
        // The offset is in screen coordinates from the middle of the screen, where nodes left at
        // their default position on the canvas lie.
        std::string names;
        for (const Hit& hit : HitTest(App::Get<Screen>().GetSize() / 2.f + fromMiddle))
            names += hit.node->GetName();
        return names;
    }

    Node& m_Canvas = Node::Create("Canvas");
};

TEST_F(SceneOrderTest, SortsByLayerOrderDepthAndTree) {
    // Depth does not count among images of one canvas: f is nearer than g, yet is drawn first
    // because it comes first in the tree.
    AddImage("f", m_Canvas).SetLocalPosition(Vec3(0, 0, -5));
    AddImage("g", m_Canvas);
    // Order outweighs depth: e is the farthest sprite but is drawn after b, c and d. Then b
    // precedes c by depth, and c precedes d only by tree order.
    AddSprite("e", 9, 1);
    AddSprite("c", 1);
    AddSprite("d", 1);
    AddSprite("b", 2);
    // The layer outweighs both order and depth, so a comes first in spite of order 9 and the
    // nearest z.
    AddSprite("a", -9, 9).Get<SpriteRenderer>()->SetLayer(SortingLayer::Background);
    AddSprite("h", 0, 1).Get<SpriteRenderer>()->SetLayer(SortingLayer::UI);
    EXPECT_EQ(Drawn(), "abcdefgh");
    EXPECT_EQ(Tapped(), "hgfedcba");
}

TEST_F(SceneOrderTest, TheOutermostGroupPlacesItsWholeSubtree) {
    Node& outer = AddSprite("b", 0);
    outer.Add<SortingGroup>();
    Node& inner = AddSprite("d", 0, 0, outer);
    // The 50 counts only inside the outer group. Compared with the whole scene it would put d
    // after e, which is nearer than the outer group.
    inner.Add<SortingGroup>().SetOrder(50);
    AddSprite("c", 0, -1, inner);
    AddSprite("e", -1);
    AddSprite("a", 1);
    AddImage("M", m_Canvas);
    EXPECT_EQ(Drawn(), "abcdeM");

    // Moving the outer group takes b, c and d over the image M together, with their order among
    // themselves unchanged.
    outer.Get<SortingGroup>()->SetLayer(SortingLayer::UI);
    outer.Get<SortingGroup>()->SetOrder(1);
    EXPECT_EQ(Drawn(), "aeMbcd");
    EXPECT_EQ(Tapped(), "dcbMea");
}

TEST_F(SceneOrderTest, ARigInAPopupIsDrawnWhereItStandsInTheTree) {
    AddImage("a", m_Canvas);
    Node& rig = AddSprite("c", 0, 0, m_Canvas);
    rig.Add<SortingGroup>();
    // Order -1 puts b behind c within the rig, but not behind the image a, since the group keeps
    // it inside the rig's place between a and d.
    AddSprite("b", 0, -1, rig);
    AddImage("d", m_Canvas);
    EXPECT_EQ(Drawn(), "abcd");
}

TEST_F(SceneOrderTest, ASubtreeLiftedOverAMaskEscapesClippingAndNeedsARaycaster) {
    Node& list = Node::Create("List", m_Canvas);
    list.SetSize({20, 20});
    list.Add<ClipRect>();
    Node& button = AddImage("b", list);
    Node& mask = AddImage("M", m_Canvas);
    Lift(mask, 10);
    mask.Add<Raycaster>();
    EXPECT_EQ(Tapped(), "Mb");
    // This point is outside the list but inside the larger button, so only the clipping keeps b
    // out.
    EXPECT_EQ(Tapped({30, 0}), "M");

    Canvas& lift = Lift(button, 11);
    EXPECT_EQ(Drawn(), "Mb");
    // A lifted canvas takes taps only through a Raycaster of its own; the one on m_Canvas no
    // longer serves the button.
    EXPECT_EQ(Tapped(), "M");
    button.Add<Raycaster>();
    EXPECT_EQ(Tapped({30, 0}), "bM");

    // Without its Canvas the button falls back under the mask and into the list's clipping,
    // although its Raycaster stays.
    lift.RemoveNow();
    EXPECT_EQ(Drawn(), "bM");
    EXPECT_EQ(Tapped({30, 0}), "M");
}

// A node keeps what its components enlist between walks: each change to them must reach the next walk.
TEST_F(SceneOrderTest, AWalkSeesEveryChangeToANodesComponents) {
    Node& panel = AddImage("p", m_Canvas);
    AddImage("c", panel);
    EXPECT_EQ(Drawn(), "pc");

    Image& image = *panel.Get<Image>();
    // A disabled image hides only itself; a group with alpha 0, below, hides the child as well.
    image.SetEnabled(false);
    EXPECT_EQ(Drawn(), "c");
    image.SetEnabled(true);
    EXPECT_EQ(Drawn(), "pc");

    CanvasGroup& group = panel.Add<CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_EQ(Drawn(), "");
    group.SetEnabled(false);
    EXPECT_EQ(Drawn(), "pc");
    group.SetEnabled(true);
    EXPECT_EQ(Drawn(), "");
    group.RemoveNow();
    EXPECT_EQ(Drawn(), "pc");

    image.RemoveNow();
    EXPECT_EQ(Drawn(), "c");
    panel.Add<Image>();
    EXPECT_EQ(Drawn(), "pc");
}

// A node keeps the list of its active children between walks: each change to who they are, or to their
// order, must reach the next walk.
TEST_F(SceneOrderTest, AWalkSeesEveryChangeToWhichChildrenAreActiveAndToTheirOrder) {
    Node& panel = AddImage("p", m_Canvas);
    Node& a = AddImage("a", panel);
    Node& b = AddImage("b", panel);
    Node& c = AddImage("c", panel);
    AddImage("x", b);
    EXPECT_EQ(Drawn(), "pabxc");

    b.SetActive(false);
    EXPECT_EQ(Drawn(), "pac");
    // Repeating the same state must change nothing, and b must come back at its old place between
    // a and c, bringing x.
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_EQ(Drawn(), "pabxc");

    c.SetAsFirstSibling();
    EXPECT_EQ(Drawn(), "pcabx");
    a.SetAsLastSibling();
    EXPECT_EQ(Drawn(), "pcbxa");

    // The string stays the same here and after the next move, though the tree differs: a now
    // follows the panel, then b hangs under c.
    a.SetParent(m_Canvas);
    EXPECT_EQ(Drawn(), "pcbxa");
    b.SetParent(c);
    EXPECT_EQ(Drawn(), "pcbxa");
    a.SetActive(false);
    AddImage("d", panel);
    EXPECT_EQ(Drawn(), "pcbxd");
    // Moved while inactive, a must stay out of the walk, then appear after d, as the panel's last
    // child, once it is active.
    a.SetParent(panel);
    EXPECT_EQ(Drawn(), "pcbxd");
    a.SetActive(true);
    EXPECT_EQ(Drawn(), "pcbxda");

    // Destroying c takes b and x with it, since b was moved under c.
    c.DestroyNow();
    EXPECT_EQ(Drawn(), "pda");
    panel.SetActive(false);
    EXPECT_EQ(Drawn(), "");
}

TEST_F(SceneOrderTest, WhatIsInvisibleTakesTapsUntilItIsToldNotTo) {
    Node& panel = AddImage("p", m_Canvas);
    Node& child = AddImage("c", panel);
    CanvasGroup& group = panel.Add<CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_EQ(Drawn(), "");
    EXPECT_EQ(Tapped(), "cp");
    child.Get<Image>()->SetTakesTaps(false);
    EXPECT_EQ(Tapped(), "p");
    // A panel scaled to zero has no area to hit, while the mirrored one below still takes taps.
    panel.SetScale(0);
    EXPECT_EQ(Tapped(), "");
    panel.SetScale(Vec2(-1, 1));
    EXPECT_EQ(Tapped(), "p");
    group.SetTakesTaps(false);
    EXPECT_EQ(Tapped(), "");
}

TEST_F(SceneOrderTest, TapTakersFoundAnywhereAreThoseOfEachPointInTheSameOrder) {
    // Clipping, a lifted mask, a group that takes no taps, a flattened panel and sprites behind the UI.
    Node& list = Node::Create("List", m_Canvas);
    list.SetSize({40, 40});
    list.Add<ClipRect>();
    AddImage("b", list);
    Node& mask = AddImage("M", m_Canvas);
    mask.SetSize({60, 60});
    Lift(mask, 10);
    mask.Add<Raycaster>();
    Node& deaf = AddImage("d", m_Canvas);
    deaf.SetLocalPosition(Vec3(-60, 0, 0));
    deaf.Add<CanvasGroup>().SetTakesTaps(false);
    AddImage("f", m_Canvas).SetScale(0);
    AddImage("w", m_Canvas).SetSize({300, 300});
    AddSprite("s", 1);
    AddSprite("t", -1, 0, deaf);

    const Vec2 middle = App::Get<Screen>().GetSize() / 2.f;
    SceneOrder anywhere;
    // One search serves all the points; TakesTapAt then decides for each item, in world
    // coordinates. The items run back to front, hence the reverse below.
    const std::span<const SceneOrder::Item> takers = anywhere.FindAllTapTakers(Scene::Instance().Root());
    for (const Vec2 fromMiddle :
         {Vec2(0, 0), Vec2(15, 15), Vec2(25, 0), Vec2(-35, 0), Vec2(-60, 0), Vec2(100, 100), Vec2(200, 0)}) {
        const Vec2 world = Camera::ScreenToWorld(middle + fromMiddle);
        std::string names;
        for (const SceneOrder::Item& item : takers | std::views::reverse)
            if (SceneOrder::TakesTapAt(item, world))
                names += item.node->GetName();
        EXPECT_EQ(names, Tapped(fromMiddle)) << fromMiddle.x << ", " << fromMiddle.y;
    }
    // The cases are worth comparing: the mask, the sprite and the clipped list each take some of them.
    EXPECT_EQ(Tapped(), "Mwbs");
    EXPECT_EQ(Tapped({25, 0}), "Mws") << "the list clips its button";
    EXPECT_EQ(Tapped({-60, 0}), "w") << "nothing under a group that takes no taps";
}

TEST_F(SceneOrderTest, TheCanvasCoversAnyScreenWhereverTheCameraIs) {
    struct Case {
        Vec2 screen;
        float halfHeight;
        Vec2 canvas;
    };
    Camera& camera = Node::Create("Camera").Add<Camera>();
    // The canvas must follow the camera here, while the sprite stays behind at the origin and so
    // is not tapped.
    camera.GetNode().SetPosition(Vec2(3, -50));
    AddImage("i", m_Canvas);
    AddSprite("s", 0);
    for (const Case& test :
         {Case{{1080, 2400}, 0, {640, 1422.2f}}, Case{{1536, 2048}, 5.6f, {853.5f, 1138}}}) {
        App::Get<Screen>().SetSize(test.screen);
        camera.SetHalfHeight(test.halfHeight);
        EXPECT_EQ(Tapped(), "i");
        // The canvas keeps the screen's proportions: 640 * 2400 / 1080 is 1422.2, and 1138 * 1536
        // / 2048 is 853.5.
        EXPECT_LT(glm::distance(m_Canvas.GetSize(), test.canvas), 0.1f);
        EXPECT_LT(glm::distance(Camera::WorldToScreen(m_Canvas.GetWorldRect().max), test.screen), 0.1f);
    }
}

} // namespace
} // namespace quorin
