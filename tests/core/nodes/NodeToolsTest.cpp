/*
 * Checks searching, walking and clearing a small node tree, and the effect that flies a copy of an
 * image to a target. The tree is Top with the branches A/B/Seat and C/Seat, so the same name lies
 * at two depths and tells the search orders apart.
 */
#include "core/effects/ImageEffects.h"
#include "core/nodes/NodeEdits.h"
#include "core/nodes/NodeSearch.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class NodeToolsTest : public AppTest, public Object {
protected:
    NodeToolsTest() {
        // The last argument makes GetChild create the missing nodes of the path.
        for (const char* path : {"A/B/Seat", "C/Seat"})
            GetChild(m_Top, path, true);
    }

    Node& m_Top = Node::Create("Top");
};

TEST_F(NodeToolsTest, OneSearchFindsTheNearestAndTheOtherTheFirst) {
    // The nearest Seat is two levels down; the next search goes down branch A first.
    EXPECT_EQ(FindChild_ByName(m_Top, "Seat")->GetPath(), "Top/C/Seat");
    EXPECT_EQ(FindChildGameObjectByName(m_Top, "Seat")->GetPath(), "Top/A/B/Seat");
    EXPECT_EQ(FindChild_ByName(m_Top, "Top"), &m_Top);
    EXPECT_FALSE(GetChild(m_Top, "A/Seat", false));
}

TEST_F(NodeToolsTest, AWalkSkipsTheSiblingsOfAHitButNotItsChildren) {
    std::string visited;
    ForeachAllSub(m_Top, [&](const Node& node) {
        visited += node.GetName();
        // True marks a hit: B and Seat below A are still visited, but C is skipped.
        return node.GetName() == "A";
    });
    EXPECT_EQ(visited, "ABSeat");
}

TEST_F(NodeToolsTest, RemovingChildrenSparesTheExcludedOne) {
    RemoveAllChild(m_Top, m_Top.Find("A"), true);
    // No frame has run, so the removal takes effect at once.
    ASSERT_EQ(m_Top.ChildCount(), 1);
    EXPECT_EQ(m_Top.GetChild(0).GetName(), "A");
}

TEST_F(NodeToolsTest, ACopyFliesAboveItsTargetAndIsGoneWhenItHasArrived) {
    m_Top.Add<Canvas>().SetOrder(40);
    const Image& icon = Node::Create("Icon", m_Top).Add<Image>();
    const Ref<Node> slot = m_Top.Find("C");
    slot->SetPosition(Vec2(3, 4));
    bool hasArrived = false;
    CopyFlyToTarget(icon, slot, {}, 1, {this, [&] { hasArrived = true; }});

    const Ref<Node> copy = m_Top.GetChildren().back();
    EXPECT_EQ(copy->Get<Canvas>()->GetOrder(), 41);
    // The copy is in place shortly before its second is over, but the callback waits for the end.
    RunSeconds(0.95);
    EXPECT_EQ(copy->GetPosition(), slot->GetPosition());
    EXPECT_FALSE(hasArrived);
    RunSeconds(0.1);
    EXPECT_TRUE(hasArrived);
    EXPECT_FALSE(copy);
}

} // namespace
} // namespace quorin
