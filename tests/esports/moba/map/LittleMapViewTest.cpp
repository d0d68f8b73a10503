/*
 * Runs the little map's view in the started game and checks the members it creates, replaces and
 * clears. The view is made from its template and must be initialised before a simulation starts.
 * Each start makes five agents a side, and a later start replaces them. The tests read positions
 * from the agents' nodes and states from the models behind them.
 */
#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "esports/moba/map/MOBALittleMapView.h"
#include "esports/moba/map/MOBATeamMemberAgent.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class LittleMapViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("load");
        Node& stage = Node::Create("MapTestStage");
        stage.Add<Canvas>().SetFollowsCamera(true);
        m_View = App::Get<Assets>()
                     .GetTemplate("MOBALittleMapView")
                     .Instantiate(Ref<Node>(stage), Activity::Active)
                     .Get<MOBALittleMapView>();
        m_View->Init();
    }

    Ref<MOBALittleMapView> m_View;
};

TEST_F(LittleMapViewTest, TenMembersWalkTheirLanesAndARestartMakesTenNewOnes) {
    m_View->StartSimulate();
    ASSERT_EQ(m_View->Players().size(), 5u);
    ASSERT_EQ(m_View->Enemies().size(), 5u);
    // Positions are kept players first, then enemies. The loop further down counts its index
    // through the same order, so the two must change together.
    std::vector<Vec3> before;
    for (const auto* side : {&m_View->Players(), &m_View->Enemies()})
        for (const Ref<MOBATeamMemberAgent>& member : *side) {
            EXPECT_TRUE(member->Inited());
            before.push_back(member->GetNode().GetLocalPosition());
        }
    EXPECT_EQ(m_View->Players()[4]->GetMemberType(), MOBATMemberLocationTypeEnum::Jungle);
    EXPECT_EQ(m_View->Enemies()[0]->GetTeamColor(), MOBATeamColorEnum::Red);
    // Asked for blue's enemies, the view hands out the red members themselves, not copies.
    EXPECT_EQ(m_View->GetEnemy(MOBATeamColorEnum::Blue).front().Get(), m_View->Enemies().front().Get());

    Wait(2);
    std::size_t moved = 0;
    std::size_t index = 0;
    for (const auto* side : {&m_View->Players(), &m_View->Enemies()})
        for (const Ref<MOBATeamMemberAgent>& member : *side)
            moved += member->GetNode().GetLocalPosition() != before[index++] ? 1 : 0;
    EXPECT_EQ(moved, 10u);

    // The reference is held across the restart: it turns false once its member is destroyed, which
    // the Step after the restart lets happen.
    const Ref<MOBATeamMemberAgent> old = m_View->Players().front();
    m_View->StartSimulate();
    Step();
    EXPECT_FALSE(old) << "a restart destroys the members it had";
    EXPECT_EQ(m_View->Players().size(), 5u);

    // Once the race is decided, everyone makes for the leader's goal and stays there.
    m_View->UpdateGameState(ESportsMatchGameStateEnum::GameOver, MOBATeamColorEnum::Red);
    // Thirty seconds are enough to reach the goal from anywhere on the map. With red in front,
    // blue's members all end on one point, so two from different lanes must stand at the same
    // place.
    Wait(30);
    for (const Ref<MOBATeamMemberAgent>& member : m_View->Players())
        EXPECT_EQ(member->Model().State(), ESportsMOBAMemberBehaviorStateEnum::End);
    EXPECT_EQ(m_View->Players()[2]->Model().Position(), m_View->Players()[0]->Model().Position())
        << "the blue side, behind, goes home";

    m_View->FinishSimulate();
    Step();
    EXPECT_TRUE(m_View->Players().empty());
}

} // namespace
} // namespace quorin
