/*
 * Moves one member through a cycle of states without touching the scene. Init must come first, as
 * Step and GameOver return at once without it. Step then leads from Born to Move to Battle and
 * back to Born; Enter prepares the data of a state, and Walk spends the step's time along
 * m_Destinations. GameOver breaks the cycle, and the member stays in End until another Init.
 */
#include "esports/moba/map/MOBAMapMemberModel.h"

#include "engine/base/Random.h"
#include "esports/moba/map/ESportsMOBAGameLineOfAttack.h"

#include <glm/geometric.hpp>

namespace quorin {

void MOBAMapMemberModel::Init(MOBATeamColorEnum team, MOBATMemberLocationTypeEnum type) {
    m_Inited = true;
    m_Team = team;
    m_Type = type;
    m_State = ESportsMOBAMemberBehaviorStateEnum::Born;
    m_Destinations.clear();
    m_LineOfAttack.clear();
}

void MOBAMapMemberModel::Enter(ESportsMOBAMemberBehaviorStateEnum state, const MOBAMapPoints& points) {
    m_State = state;
    m_Destinations.clear();
    switch (state) {
    case ESportsMOBAMemberBehaviorStateEnum::Born:
        if (const auto city = points.Find(m_Team, ESportsMobaMapPos::MainCity))
            m_Position = *city;
        break;
    case ESportsMOBAMemberBehaviorStateEnum::Move:
        m_LineOfAttack = ESportsMOBAGameLineOfAttack::Make(m_Type)->GetLineOfAttack(m_Team);
        break;
    case ESportsMOBAMemberBehaviorStateEnum::Battle:
        m_SkirmishBase = m_Position;
        m_SkirmishStepsLeft = kSkirmishSteps;
        m_RestLeft = kRestSeconds;
        break;
    case ESportsMOBAMemberBehaviorStateEnum::End:
        break;
    }
}

// The time left on arrival goes back to the caller through deltaTime. At 46 units a second a step
// of 0.5 s reaches 23 units, so a last point 11.5 units away uses 0.25 s and leaves 0.25 s.
bool MOBAMapMemberModel::Walk(float& deltaTime) {
    while (!m_Destinations.empty() && deltaTime > 0) {
        const glm::vec2 way = m_Destinations.front() - m_Position;
        const float distance = glm::length(way);
        const float reach = kWalkSpeed * deltaTime;
        if (distance > reach) {
            m_Position += way * (reach / distance);
            deltaTime = 0;
            return false;
        }
        m_Position = m_Destinations.front();
        m_Destinations.pop_front();
        deltaTime -= distance / kWalkSpeed;
    }
    return m_Destinations.empty();
}

void MOBAMapMemberModel::Step(float deltaTime, const MOBAMapPoints& points, Random& random) {
    if (!m_Inited)
        return;
    switch (m_State) {
    case ESportsMOBAMemberBehaviorStateEnum::Born:
        Enter(ESportsMOBAMemberBehaviorStateEnum::Born, points);
        Enter(ESportsMOBAMemberBehaviorStateEnum::Move, points);
        break;
    case ESportsMOBAMemberBehaviorStateEnum::Move:
        if (!Walk(deltaTime))
            break;
        if (m_LineOfAttack.empty()) {
            Enter(ESportsMOBAMemberBehaviorStateEnum::Battle, points);
            break;
        }
        if (const auto next = points.Find(m_Team, m_LineOfAttack.back()))
            m_Destinations.push_back(*next);
        // The point is dropped even if no position was found for it, so the line shrinks each time
        // and the member gets to Battle.
        m_LineOfAttack.pop_back();
        break;
    case ESportsMOBAMemberBehaviorStateEnum::Battle:
        if (!Walk(deltaTime))
            break;
        if (m_SkirmishStepsLeft > 0) {
            --m_SkirmishStepsLeft;
            // The offset is taken from the base and not from the last position, so the steps
            // cannot drift away: with a base of (100, 50), x stays within 80 to 120 and y within
            // 30 to 70.
            m_Destinations.push_back(m_SkirmishBase +
                                     glm::vec2(random.Range(-kSkirmishRange, kSkirmishRange),
                                               random.Range(-kSkirmishRange, kSkirmishRange)));
            break;
        }
        m_RestLeft -= deltaTime;
        // Just the state changes here; the member stays where it rested until the next Step enters
        // Born and puts it back at its main city.
        if (m_RestLeft <= 0)
            m_State = ESportsMOBAMemberBehaviorStateEnum::Born;
        break;
    case ESportsMOBAMemberBehaviorStateEnum::End:
        Walk(deltaTime);
        break;
    }
}

void MOBAMapMemberModel::GameOver(const MOBAMapPoints& points, MOBATeamColorEnum frontTeam) {
    if (!m_Inited)
        return;
    // Enter clears the destinations, so it has to run before the goal is pushed. With Nil as the
    // leader neither side matches, and both go home.
    Enter(ESportsMOBAMemberBehaviorStateEnum::End, points);
    const auto goal = m_Team == frontTeam ? points.FindTarget(m_Team, ESportsMobaMapPos::MainCity)
                                          : points.Find(m_Team, ESportsMobaMapPos::MainCity);
    if (goal)
        m_Destinations.push_back(*goal);
}

} // namespace quorin
