#include "esports/moba/map/MOBAMapPoints.h"

namespace quorin {

std::optional<glm::vec2> MOBAMapPoints::Find(MOBATeamColorEnum team, ESportsMobaMapPos pos) const {
    const auto index = static_cast<std::size_t>(pos);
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
    switch (targetTeam) {
    case MOBATeamColorEnum::Blue:
        return Find(MOBATeamColorEnum::Red, pos);
    case MOBATeamColorEnum::Red:
        return Find(MOBATeamColorEnum::Blue, pos);
    case MOBATeamColorEnum::Nil:
        break;
    }
    return std::nullopt;
}

} // namespace quorin
