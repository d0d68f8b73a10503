#pragma once

#include "esports/moba/map/MOBAMapEnums.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>

namespace quorin {

/// Where the ten points of each side lie on the little map, in the map's own space.
struct MOBAMapPoints {
    static constexpr int kPointsPerSide = 10;

    std::array<glm::vec2, kPointsPerSide> blue{};
    std::array<glm::vec2, kPointsPerSide> red{};

    /// The point of that team; none for `Nil`.
    std::optional<glm::vec2> Find(MOBATeamColorEnum team, ESportsMobaMapPos pos) const;
    /// The point of the other team.
    std::optional<glm::vec2> FindTarget(MOBATeamColorEnum targetTeam, ESportsMobaMapPos pos) const;
};

} // namespace quorin
