#pragma once

#include "core/base/GameBase.h"
#include "esports/moba/map/MOBAMapPoints.h"

#include <vector>

namespace quorin {

/// Marks a point of the little map; its node is named after an `ESportsMobaMapPos` value.
class MOBATower : public Component {};

/// The little map: the points of each side under its children "Blue" and "Red".
class MOBAGameMap : public GameBase {
public:
    /// The point of that team, by name; none for `Nil` or a point the map lacks.
    Ref<MOBATower> Find(MOBATeamColorEnum team, ESportsMobaMapPos pos) const;
    Ref<MOBATower> FindTarget(MOBATeamColorEnum targetTeam, ESportsMobaMapPos pos) const;
    static Ref<MOBATower> Find(const std::vector<Ref<MOBATower>>& towers, ESportsMobaMapPos pos);

    /// Where every point lies, in this node's space.
    MOBAMapPoints Points() const;

private:
    FIELDS(m_BlueMapPoints, m_RedMapPoints)

    std::vector<Ref<MOBATower>> m_BlueMapPoints;
    std::vector<Ref<MOBATower>> m_RedMapPoints;
};

} // namespace quorin
