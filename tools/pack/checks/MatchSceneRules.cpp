/*
 * Reports what is missing from the little maps and bush games of a built template, one sentence
 * for each missing point or short game.
 */
#include "pack/checks/MatchSceneRules.h"

#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "esports/moba/map/MOBAGameMap.h"
#include "esports/moba/qte/grass/MOBAHandle_GrassGame.h"

namespace quorin {

void CheckMatchScene(const Node& root, const std::function<void(const std::string&)>& report) {
    // The two sides are listed by hand, while the positions come from the enum, so a new position
    // is demanded of both sides without a change here.
    for (const Ref<MOBAGameMap>& map : root.GetAllInChildren<MOBAGameMap>(Search::All))
        for (const MOBATeamColorEnum team : {MOBATeamColorEnum::Blue, MOBATeamColorEnum::Red})
            for (const ESportsMobaMapPos pos : EnumValues<ESportsMobaMapPos>())
                if (!map->Find(team, pos))
                    report(Format("the little map {} has no {} point named {}", map->GetNode().GetPath(),
                                  EnumName(team), EnumName(pos)));
    // Only too few anchors are a breach; spare ones pass.
    for (const Ref<MOBAHandle_GrassGame>& game : root.GetAllInChildren<MOBAHandle_GrassGame>(Search::All))
        if (game->GrassAnchorCount() < MOBAQteGrassGameModel::GRASSCOUNT)
            report(Format("the bush game {} needs {} bush anchors, not {}", game->GetNode().GetPath(),
                          MOBAQteGrassGameModel::GRASSCOUNT, game->GrassAnchorCount()));
}

} // namespace quorin
