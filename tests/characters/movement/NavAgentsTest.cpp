/*
 * Walks grid agents and mesh agents over one small floor and checks when they move, stop and
 * report. Spawn gives a node its PathFollower, then the agent, then the start position through
 * InitNavAgent. Arrival callbacks append letters to m_Notes, so one string comparison proves both
 * order and number; an x marks a walk that must never report.
 */
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/movement/NavAgentForCharacter.h"
#include "characters/movement/NavAvoidHelper.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/paths/PathFollower.h"
#include "engine/paths/WalkGrid.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class NavAgentsTest : public AppTest {
protected:
    // Member initializers run before this body, so m_Floor already refers to a node here.
    NavAgentsTest() { m_Floor.Add<WalkGrid>().SetArea({{-5, -5}, {5, 5}}, 0.2f); }

    template <class Agent>
    Agent& Spawn(Vec2 at) {
        Node& node = Node::Create("Walker");
        node.Add<PathFollower>();
        auto& agent = node.Add<Agent>();
        agent.InitNavAgent(Vec3(at, 0));
        return agent;
    }

    Callback<> Note(char mark) {
        return {m_Floor, [this, mark] { m_Notes += mark; }};
    }

    Node& m_Floor = Node::Create("Floor");
    std::string m_Notes;
};

TEST_F(NavAgentsTest, ADestinationBeforeTheSetUpThrows) {
    // Neither agent has been through InitNavAgent, which Spawn otherwise calls before a
    // destination is given.
    EXPECT_THROW(m_Floor.Add<AStarAgentForCharacter>().SetMovePoint({1, 1}, {}), std::logic_error);
    EXPECT_THROW(m_Floor.Add<NavAgentForCharacter>().AddDestination({1, 1}, {}, true), std::logic_error);
}

TEST_F(NavAgentsTest, TheGridAgentWalksItsQueueInOrderAndReportsEachArrivalOnce) {
    auto& agent = Spawn<AStarAgentForCharacter>({1, 1});
    agent.AddDestination({0, 0}, Note('x'), false);
    agent.AddDestination({0.005f, 0}, Note('a'), false);
    agent.AddDestination({2, 1}, Note('b'), true);
    RunFrames(5);
    agent.AddDestination({0, 0}, Note('x'), false);
    EXPECT_EQ(m_Notes, "");
    RunSeconds(5);
    EXPECT_EQ(m_Notes, "ab");
    // Depth is part of the arrival: he was set down with z 0 and ends at 1.002 for y 1.
    EXPECT_NEAR(glm::distance(agent.GetNode().GetPosition(), Vec3(2, 1, 1.002f)), 0, 1e-5);
    // He already stands there, so the note must appear within the call, with no frame run in
    // between.
    agent.AddDestination({2, 1}, Note('c'), false);
    EXPECT_EQ(m_Notes, "abc");
}

TEST_F(NavAgentsTest, ANewMovePointReplacesTheWalkButAStopDoesNot) {
    auto& agent = Spawn<AStarAgentForCharacter>({0, 0});
    agent.AddDestination({1, 0}, Note('x'), false);
    agent.AddDestination({0, 1}, Note('c'), false);
    RunFrames(5);
    // The callback redirects the agent while it is still reporting an arrival. The new walk takes
    // the place of the one to (1, 0), but the queued c survives and follows b.
    agent.SetMovePoint({-1, 0}, {m_Floor, [&] { agent.SetMovePoint({-1, 1}, Note('b')); }});
    RunSeconds(5);
    agent.AddDestination({1, 1}, Note('d'), false);
    agent.AddDestination({2, 1}, Note('x'), false);
    RunFrames(5);
    // The walk to (1, 1) is under way and still finishes with d, while the queued walk to (2, 1)
    // is dropped.
    agent.SetStop();
    RunSeconds(5);
    EXPECT_EQ(m_Notes, "bcd");
}

TEST_F(NavAgentsTest, AWalkGetsRoundNewFurnitureAndCarriesOnAfterATeleport) {
    auto& agent = Spawn<AStarAgentForCharacter>({-2, 0});
    // The walker destroys itself inside its own arrival callback, so the loop below watches a Ref
    // and not the agent reference.
    agent.AddDestination({2, 0}, {agent, [&agent] { agent.GetNode().DestroyNow(); }}, false);
    RunFrames(5);
    const Rect table{{-0.4f, -1}, {0.4f, 1}};
    Node::Create("Table").Add<WalkObstacle>().SetBox(table);
    const Ref<Node> walker = agent.GetNode();
    for (int frame = 0; walker && frame < 600; ++frame) {
        if (frame == 130)
            walker->SetPosition(Vec2(-1, 0));
        // The table is 0.8 by 2; 0.01 less on each side lets him brush its edge but not cut
        // through.
        ASSERT_FALSE(Rect::FromCenter({0, 0}, {0.78f, 1.98f}).Contains(Vec2(walker->GetPosition())));
        RunFrames();
    }
    EXPECT_FALSE(walker);
}

TEST_F(NavAgentsTest, ALookWalksFacingItsWayAndSitsWhenTold) {
    auto& agent = Spawn<AStarAgentForCharacter>({0, 0});
    Node& look = App::Get<Assets>().GetTemplate("Look_Student").Instantiate(agent.GetNode());
    const Ref<Animator> animator = look.Get<Animator>();
    agent.SetModelAnimator(animator);
    agent.AddDestination({1, 0}, {look, [&] { animator->Play("Back"); }}, false);
    RunSeconds(0.5);
    EXPECT_EQ(animator->GetStateName(), "Move");
    EXPECT_EQ(look.GetScale().x, -1);
    RunSeconds(2);
    EXPECT_TRUE(look.FindDescendant("Rear")->IsActive());
    agent.AddDestination({0, 0}, {}, false);
    RunSeconds(2);
    EXPECT_EQ(animator->GetStateName(), "Idle");
    EXPECT_EQ(look.GetScale().x, 1);
    EXPECT_FALSE(look.FindDescendant("Rear")->IsActive());
}

TEST_F(NavAgentsTest, MeshAgentsKeepTheirDestinationsApart) {
    auto& first = Spawn<NavAgentForCharacter>({0, 0});
    auto& second = Spawn<NavAgentForCharacter>({0, 0});
    first.AddDestination({2, 0}, {}, false);
    second.AddDestination({2.05f, 0}, {}, false);
    RunFrames();
    // The second goal lies only 0.05 from the first, so it is moved 0.1 further out, from 2.05 to
    // 2.15.
    EXPECT_NEAR(NavAvoidHelper::GetAllPos().at(1).x, 2.15, 1e-5);
    first.SetNavEnable(false);
    // The disabled agent no longer holds its goal at 2, so a point 0.05 away comes back unchanged.
    EXPECT_EQ(NavAvoidHelper::GetPosition({1.95f, 0}, 0.1f), Vec2(1.95f, 0));
    RunSeconds(3);
    EXPECT_TRUE(NavAvoidHelper::GetAllPos().empty());
}

TEST_F(NavAgentsTest, TheMeshAgentFinishesAPausedWalkAndReportsIdlenessOnce) {
    auto& agent = Spawn<NavAgentForCharacter>({0, 0});
    agent.SetTargetOnDull({m_Floor, [this](INavCharacterBridge&) { m_Notes += 'z'; }});
    agent.AddDestination({-3, 0}, Note('x'), false);
    agent.AddDestination({2, 0}, Note('a'), true);
    RunSeconds(0.5);
    agent.SetPause(true);
    RunSeconds(5);
    agent.SetPause(false);
    RunSeconds(1);
    EXPECT_EQ(m_Notes, "");
    RunSeconds(70);
    // The long run leaves time for a repeated idle report, which would show as a second z.
    EXPECT_EQ(m_Notes, "az");
    EXPECT_NEAR(agent.GetNode().GetPosition().x, 2, 0.05);
}

TEST_F(NavAgentsTest, ARefusedWalkIsRetriedAndStillArrivesOnce) {
    auto& agent = Spawn<NavAgentForCharacter>({0, 0});
    m_Floor.SetActive(false);
    agent.AddDestination({1, 0}, Note('a'), Note('f'), false);
    RunFrames(2);
    m_Floor.SetActive(true);
    RunSeconds(3);
    // A refusal may be reported more than once for one destination, the arrival only once.
    EXPECT_EQ(m_Notes, "ffa");
}

} // namespace
} // namespace quorin
