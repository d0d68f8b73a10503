/*
 * Checks how the root manager turns slash-separated paths into nodes, how it finds nodes below the
 * open view, and how a position gets its depth.
 */
#include "core/base/GameBase.h"
#include "core/base/GameRootManager.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

// Returns whatever node the test has set, for any view name.
struct OneView : GameViewNodes {
    Ref<Node> FindActive(GameViewName) override { return node; }

    Ref<Node> node;
};

class GameRootTest : public AppTest {
protected:
    GameRootTest() { m_Root.Init(); }

    GameRootManager& m_Root = Node::Create("GameRoot").Add<GameRootManager>();
};

TEST_F(GameRootTest, FullAndRelativePathsBuildAndNameTheSameNode) {
    const Ref<Node> staffs = m_Root.GetChild("Hall/Staffs");
    EXPECT_EQ(staffs->GetPath(), "GameRoot/Hall/Staffs");
    // A leading root name is not nested a second time.
    EXPECT_EQ(staffs, &m_Root.GetChild("GameRoot/Hall/Staffs"));
    EXPECT_EQ(&m_Root.GetChild(""), &m_Root.GetNode());

    m_Root.RemoveAll();
    RunFrames();
    EXPECT_FALSE(staffs);
}

TEST_F(GameRootTest, AViewsNodesAreFoundAgainWhenItIsReopened) {
    auto& views = static_cast<OneView&>(App::Provide<GameViewNodes>(std::make_shared<OneView>()));
    EXPECT_FALSE(m_Root.GetChild(GameViewName{}, "Rubbish"));
    EXPECT_EQ(m_Log->Take("大厅未初始化"), 1);

    // The hall is destroyed between visits, so a node remembered from the first would have the
    // wrong parent.
    for (int visit = 0; visit < 2; ++visit) {
        views.node = Node::Create("Hall", m_Root.GetGameViewParent());
        EXPECT_EQ(m_Root.GetChild(GameViewName{}, "Rubbish")->GetParent(), views.node);
        views.node->DestroyNow();
    }
}

TEST_F(GameRootTest, WhatIsLowerOrFurtherLeftIsNearer) {
    // Both cases fit z = y + x / 1000: 3 + 0.002 here, with the incoming 9 dropped.
    EXPECT_FLOAT_EQ(GameBase::GetSyncDeepPos({2, 3, 9}).z, 3.002f);
    EXPECT_FLOAT_EQ(GameBase::GetSyncDeepPos({-5, 0, 0}).z, -0.005f);
}

} // namespace
} // namespace quorin
