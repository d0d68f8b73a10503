/*
 * Checks that interface nodes and sprites can be raised above the guide mask and put back just as
 * they were. Each test runs in a loaded game, takes the mask from the guide manager, builds a
 * small tree of nodes and switches a lift on and off around its expectations. One kind of lift
 * moves a node to another parent, while the other two shift the order and layer of groups and
 * sprites.
 */
#include "engine/draw/Canvas.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "guide/manager/FloatGuideMaskObjectInfo.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "support/GameTest.h"
#include "ui/root/UIManager.h"

namespace quorin {
namespace {

class GuideMaskLiftTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadGame();
    }

    static Ref<GuideMask> Mask() {
        return Ref<BaseGuideMask>(GuideManager::Instance().GetMask()).As<GuideMask>();
    }
};

TEST_F(GuideMaskLiftTest, AControlMovesAboveTheMaskAndBackToItsOwnPlace) {
    Node& parent = Node::Create("Parent", UIManager::Instance().GetPopParent());
    // With a neighbour on either side, the target has index 1, so a lift that put it back first or
    // last would be noticed.
    for (const char* name : {"Before", "Target", "After"})
        Node::Create(name, parent);
    const Ref<Node> target = parent.Find("Target");
    FloatGuideMaskObjectInfo_RectTransform lift(target, Mask());

    lift.HeilightOn();
    EXPECT_EQ(target->GetParent(), Mask()->GetHighlightParent());
    EXPECT_EQ(target->GetSiblingIndex(), target->GetParent()->ChildCount() - 1);
    lift.HeilightOff();
    EXPECT_EQ(target->GetParent().Get(), &parent);
    EXPECT_EQ(target->GetSiblingIndex(), 1);
}

TEST_F(GuideMaskLiftTest, SpritesRiseByTheMasksOrderOnceAndComeBackToTheirOwnLayer) {
    const int maskOrder = Mask()->GetHighlightParent()->Get<Canvas>()->GetOrder();
    // With a mask order of 0 the sums below would hold even if nothing had risen.
    ASSERT_GT(maskOrder, 0);
    Node& target = Node::Create("Target");
    auto& group = target.Add<SortingGroup>();
    group.SetOrder(5);
    Node& sprite = Node::Create("Sprite", target);
    auto& renderer = sprite.Add<SpriteRenderer>();
    renderer.SetLayer(SortingLayer::Background);
    Node& gone = Node::Create("Gone", target);
    const Ref<SpriteRenderer> goneRenderer = gone.Add<SpriteRenderer>();

    FloatGuideMaskObjectInfo_SortingGroup groups(target, Mask(), {group});
    FloatGuideMaskObjectInfo_SpriteRenderer sprites(target, Mask(), {renderer, goneRenderer});
    // Destroyed after the lift was built with it, so both switching on and switching off have to
    // cope with a renderer that is gone.
    gone.DestroyNow();
    for (FloatGuideMaskObjectInfo* lift :
         std::initializer_list<FloatGuideMaskObjectInfo*>{&groups, &sprites}) {
        lift->HeilightOn();
        // The second call must not add the mask's order again: the group stays at 5 + maskOrder,
        // not 5 + 2 * maskOrder.
        lift->HeilightOn();
    }
    EXPECT_EQ(group.GetOrder(), 5 + maskOrder);
    EXPECT_EQ(renderer.GetOrder(), maskOrder);
    EXPECT_EQ(renderer.GetLayer(), SortingLayer::UI);

    for (FloatGuideMaskObjectInfo* lift :
         std::initializer_list<FloatGuideMaskObjectInfo*>{&groups, &sprites}) {
        lift->HeilightOff();
        // Likewise the order is taken back once, which leaves the group at 5 and not at 5 -
        // maskOrder.
        lift->HeilightOff();
    }
    EXPECT_EQ(group.GetOrder(), 5);
    EXPECT_EQ(group.GetLayer(), SortingLayer::Default);
    EXPECT_EQ(renderer.GetOrder(), 0);
    EXPECT_EQ(renderer.GetLayer(), SortingLayer::Background);
    target.DestroyNow();
}

} // namespace
} // namespace quorin
