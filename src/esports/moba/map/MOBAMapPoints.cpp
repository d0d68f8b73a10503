/*
 * Looks up a point's position by team and enum value, giving none instead of reading outside the
 * arrays.
 */
#include "esports/moba/map/MOBAMapPoints.h"

namespace quorin {

std::optional<glm::vec2> MOBAMapPoints::Find(MOBATeamColorEnum team, ESportsMobaMapPos pos) const {
    const auto index = static_cast<std::size_t>(pos);
    // A negative value turns into a huge index in the unsigned cast, so this one test covers both
    // ends of the range.
    if (index >= kPointsPerSide)
        return std::nullopt;
    switch (team) {
    case MOBATeamColorEnum::Blue:
        return blue[index];
    case MOBATeamColorEnum::Red:
        return red[index];
    case MOBATeamColorEnum::Nil:
        break;
    }
    return std::nullopt;
}

std::optional<glm::vec2> MOBAMapPoints::FindTarget(MOBATeamColorEnum targetTeam,
                                                   ESportsMobaMapPos pos) const {
    return Find(OtherTeam(targetTeam), pos);
}

} // namespace quorin
