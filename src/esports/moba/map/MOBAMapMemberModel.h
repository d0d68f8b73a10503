#pragma once

#include "esports/moba/map/MOBAMapEnums.h"
#include "esports/moba/map/MOBAMapPoints.h"

#include <glm/vec2.hpp>

#include <deque>
#include <vector>

namespace quorin {

class Random;

/// One member on the little map: born at the main city, walks its line in straight steps, skirmishes ten
/// short steps at its end, rests, and is born again; once the match is over it heads for the leader's goal.
class MOBAMapMemberModel {
public:
    /// Map units (reference pixels) per second.
    static constexpr float kWalkSpeed = 46;
    /// How far a skirmish step strays from where the skirmish began.
    static constexpr float kSkirmishRange = 20;
    static constexpr int kSkirmishSteps = 10;
    static constexpr float kRestSeconds = 2;

    void Init(MOBATeamColorEnum team, MOBATMemberLocationTypeEnum type);
    /// Moves the member on by `deltaTime` seconds.
    void Step(float deltaTime, const MOBAMapPoints& points, Random& random);
    /// The match is over: the leading side marches on the other's main city, the other goes home.
    void GameOver(const MOBAMapPoints& points, MOBATeamColorEnum frontTeam);

    bool Inited() const { return m_Inited; }
    MOBATeamColorEnum Team() const { return m_Team; }
    MOBATMemberLocationTypeEnum Type() const { return m_Type; }
    ESportsMOBAMemberBehaviorStateEnum State() const { return m_State; }
    glm::vec2 Position() const { return m_Position; }
    bool IsMoving() const { return !m_Destinations.empty(); }
    /// The points still to walk, the next at the back.
    const std::vector<ESportsMobaMapPos>& LineOfAttack() const { return m_LineOfAttack; }

private:
    void Enter(ESportsMOBAMemberBehaviorStateEnum state, const MOBAMapPoints& points);
    /// Walks towards the first destination; true once none is left.
    bool Walk(float& deltaTime);

    bool m_Inited = false;
    MOBATeamColorEnum m_Team = MOBATeamColorEnum::Nil;
    MOBATMemberLocationTypeEnum m_Type = MOBATMemberLocationTypeEnum::Top;
    ESportsMOBAMemberBehaviorStateEnum m_State = ESportsMOBAMemberBehaviorStateEnum::Born;
    glm::vec2 m_Position{};
    std::deque<glm::vec2> m_Destinations;
    std::vector<ESportsMobaMapPos> m_LineOfAttack;
    glm::vec2 m_SkirmishBase{};
    int m_SkirmishStepsLeft = 0;
    float m_RestLeft = 0;
};

} // namespace quorin
