/*
 * Checks the little map's model without a scene: the order in which each location visits the
 * towers, the lookup of points by side, and how a member moves through its states. Members are
 * initialised with a team and a location and then stepped by hand at sixty frames a second. The
 * random source has a fixed seed, so a run repeats exactly. Once GameOver is called, a member
 * leaves its usual cycle and heads for one city.
 */
#include "engine/base/Random.h"
#include "esports/moba/map/ESportsMOBAGameLineOfAttack.h"
#include "esports/moba/map/MOBAMapMemberModel.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace quorin {
namespace {

using Pos = ESportsMobaMapPos;
using State = ESportsMOBAMemberBehaviorStateEnum;

/// The drawn map's points.
MOBAMapPoints ArenaPoints() {
    // Each side's points lie flat as x, y pairs, so point i takes entries 2i and 2i + 1: blue
    // point 4 is (132, 278). The order matters, since points are looked up by position: point 0 is
    // the main city and point 3 the third top tower, (70, 138) for blue.
    MOBAMapPoints points;
    const float blue[] = {70,  312, 70,  254, 70,  196, 70,  138, 132, 278,
                          185, 249, 239, 220, 128, 312, 186, 312, 244, 312};
    const float red[] = {514, 70,  456, 70,  398, 70,  340, 70,  452, 104,
                         399, 133, 345, 162, 514, 128, 514, 186, 514, 244};
    for (int i = 0; i < MOBAMapPoints::kPointsPerSide; ++i) {
        points.blue[i] = {blue[2 * i], blue[2 * i + 1]};
        points.red[i] = {red[2 * i], red[2 * i + 1]};
    }
    return points;
}

TEST(LittleMapLines, EachLocationWalksItsOwnTowersInOrder) {
    struct Case {
        MOBATMemberLocationTypeEnum type;
        std::vector<Pos> walked;
    } cases[] = {
        {MOBATMemberLocationTypeEnum::Top, {Pos::Tower_Top_1, Pos::Tower_Top_3}},
        {MOBATMemberLocationTypeEnum::Middle, {Pos::Tower_Middle_1, Pos::Tower_Middle_3}},
        {MOBATMemberLocationTypeEnum::Bottom, {Pos::Tower_Bottom_1, Pos::Tower_Bottom_3}},
        {MOBATMemberLocationTypeEnum::Jungle,
         {Pos::Tower_Middle_2, Pos::Tower_Bottom_2, Pos::Tower_Middle_2, Pos::Tower_Top_2}},
    };
    for (const Case& c : cases) {
        const auto line = ESportsMOBAGameLineOfAttack::Make(c.type);
        std::vector<Pos> stack = line->GetLineOfAttack(MOBATeamColorEnum::Red);
        // The line comes as a stack with the next tower at the back. Top is stored as Tower_Top_3,
        // Tower_Top_1, and reading it from the end gives the order walked.
        std::vector<Pos> walked(stack.rbegin(), stack.rend());
        EXPECT_EQ(walked, c.walked) << static_cast<int>(c.type);
        EXPECT_TRUE(line->GetLineOfAttack(MOBATeamColorEnum::Nil).empty());
    }
}

TEST(LittleMapPoints, FindTargetGivesTheOtherSidesPoint) {
    const MOBAMapPoints points = ArenaPoints();
    EXPECT_EQ(*points.Find(MOBATeamColorEnum::Blue, Pos::MainCity), glm::vec2(70, 312));
    EXPECT_EQ(*points.FindTarget(MOBATeamColorEnum::Blue, Pos::MainCity), glm::vec2(514, 70));
    // The side is swapped and the place kept: red's target at the third top tower is blue's tower
    // there. A team of Nil has no side to swap, so both lookups come back empty.
    EXPECT_EQ(*points.FindTarget(MOBATeamColorEnum::Red, Pos::Tower_Top_3), glm::vec2(70, 138));
    EXPECT_FALSE(points.Find(MOBATeamColorEnum::Nil, Pos::MainCity));
    EXPECT_FALSE(points.FindTarget(MOBATeamColorEnum::Nil, Pos::MainCity));
}

TEST(LittleMapMember, WalksItsLaneSkirmishesNearItsEndRestsAndIsBornAgain) {
    const MOBAMapPoints points = ArenaPoints();
    // Both teams draw from this one source, so red's run goes on where blue's left the sequence.
    // Changing blue's part changes red's too.
    Random random(4);
    for (const auto team : {MOBATeamColorEnum::Blue, MOBATeamColorEnum::Red}) {
        MOBAMapMemberModel member;
        member.Init(team, MOBATMemberLocationTypeEnum::Top);
        const glm::vec2 city = *points.Find(team, Pos::MainCity);
        const glm::vec2 lastTower = *points.Find(team, Pos::Tower_Top_3);
        std::vector<State> states;
        bool sawFirstTower = false;
        float seconds = 0;
        // Only changes of state are recorded. The loop stops at the fifth or after 60 seconds, so
        // a member that got stuck fails the checks below instead of hanging the test.
        for (; seconds < 60 && states.size() < 5; seconds += 1.0f / 60) {
            member.Step(1.0f / 60, points, random);
            if (states.empty() || states.back() != member.State())
                states.push_back(member.State());
            if (member.State() == State::Move && states.size() == 2)
                EXPECT_LE(glm::length(member.Position() - city), glm::length(lastTower - city) + 0.01f)
                    << "a walk in straight lines, never past its end";
            // The flag latches: it is enough that one frame finds the member on the first tower. A
            // step that cut past the tower without landing on it would never come within 0.01.
            sawFirstTower |= glm::length(member.Position() - *points.Find(team, Pos::Tower_Top_1)) < 0.01f;
            if (member.State() == State::Battle)
                EXPECT_LE(glm::length(member.Position() - lastTower), 29.0f)
                    << "a skirmish stays near the tower";
        }
        EXPECT_TRUE(sawFirstTower);
        const std::vector<State> cycle = {State::Move, State::Battle, State::Born, State::Move};
        ASSERT_GE(states.size(), 4u);
        // A new member starts by walking; Born comes only after a skirmish.
        EXPECT_EQ(std::vector<State>(states.begin(), states.begin() + 4), cycle);
        EXPECT_LT(seconds, 30.0f) << "a cycle is short enough to watch";
    }
}

TEST(LittleMapMember, AtTheEndTheLeaderMarchesOnTheOtherCityAndTheOtherGoesHome) {
    const MOBAMapPoints points = ArenaPoints();
    Random random(1);
    // The goal depends on the leader alone: with blue in front both teams make for red's city,
    // blue to attack it and red to go home.
    struct Case {
        MOBATeamColorEnum team, front;
        glm::vec2 goal;
    } cases[] = {
        {MOBATeamColorEnum::Blue, MOBATeamColorEnum::Blue, points.red[0]},
        {MOBATeamColorEnum::Red, MOBATeamColorEnum::Blue, points.red[0]},
        {MOBATeamColorEnum::Red, MOBATeamColorEnum::Red, points.blue[0]},
        {MOBATeamColorEnum::Blue, MOBATeamColorEnum::Red, points.blue[0]},
    };
    for (const Case& c : cases) {
        MOBAMapMemberModel member;
        member.Init(c.team, MOBATMemberLocationTypeEnum::Jungle);
        // 200 steps are about 3.3 seconds, so the end of the match finds the member already under
        // way and not at its start.
        for (int i = 0; i < 200; ++i)
            member.Step(1.0f / 60, points, random);
        member.GameOver(points, c.front);
        EXPECT_EQ(member.State(), State::End);
        for (int i = 0; i < 60 * 30; ++i)
            member.Step(1.0f / 60, points, random);
        // The comparison is exact, so after 30 seconds the member must have landed on the goal,
        // not merely come close or swung around it.
        EXPECT_EQ(member.Position(), c.goal);
        EXPECT_FALSE(member.IsMoving());
        EXPECT_EQ(member.State(), State::End) << "the end is for good";
    }
}

TEST(LittleMapMember, AMemberNotInitialisedStandsStill) {
    const MOBAMapPoints points = ArenaPoints();
    Random random(1);
    MOBAMapMemberModel member;
    // A whole second passes, long enough for any movement to show.
    member.Step(1, points, random);
    EXPECT_EQ(member.Position(), glm::vec2(0, 0));
    EXPECT_FALSE(member.Inited());
}

} // namespace
} // namespace quorin
