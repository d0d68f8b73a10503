/*
 * Finds the towers of each side by node name and gathers their positions into a MOBAMapPoints, so
 * that the walking model can work without the scene nodes.
 */
#include "esports/moba/map/MOBAGameMap.h"

#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(MOBATower)
REGISTER_COMPONENT(MOBAGameMap)

Ref<MOBATower> MOBAGameMap::Find(const std::vector<Ref<MOBATower>>& towers, ESportsMobaMapPos pos) {
    const std::string name = EnumName(pos);
    // Empty references are skipped, and if two nodes share a name the first in the list wins.
    for (const Ref<MOBATower>& tower : towers)
        if (tower && tower->GetNode().GetName() == name)
            return tower;
    return {};
}

Ref<MOBATower> MOBAGameMap::Find(MOBATeamColorEnum team, ESportsMobaMapPos pos) const {
    switch (team) {
    case MOBATeamColorEnum::Blue:
        return Find(m_BlueMapPoints, pos);
    case MOBATeamColorEnum::Red:
        return Find(m_RedMapPoints, pos);
    case MOBATeamColorEnum::Nil:
        break;
    }
    return {};
}

Ref<MOBATower> MOBAGameMap::FindTarget(MOBATeamColorEnum targetTeam, ESportsMobaMapPos pos) const {
    return Find(OtherTeam(targetTeam), pos);
}

MOBAMapPoints MOBAGameMap::Points() const {
    MOBAMapPoints points;
    for (int i = 0; i < MOBAMapPoints::kPointsPerSide; ++i) {
        // The loop index is both the enum value and the array slot, so the enum must stay numbered
        // from 0 to 9 without gaps: slot 4 is Tower_Middle_1. A point the map lacks keeps its
        // default of (0, 0).
        const auto pos = static_cast<ESportsMobaMapPos>(i);
        if (const Ref<MOBATower> blue = Find(MOBATeamColorEnum::Blue, pos))
            points.blue[static_cast<std::size_t>(i)] = GetNode().ToLocal(blue->GetNode().GetWorld().origin);
        if (const Ref<MOBATower> red = Find(MOBATeamColorEnum::Red, pos))
            points.red[static_cast<std::size_t>(i)] = GetNode().ToLocal(red->GetNode().GetWorld().origin);
    }
    return points;
}

} // namespace quorin
