#include "esports/moba/window/MOBARivalTeams.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/RivalTeamCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/base/App.h"
#include "esports/moba/model/MOBAModel.h"

namespace quorin {

MOBARivalTeam MOBARivalTeams::ForMatch(const MOBAModel& model) {
    MOBARivalTeam team;
    if (model.GetCurrentGameType() == MOBAGameTyep::Ladder && model.ladderEnemy) {
        team.name = model.ladderEnemy->name;
        team.emblem = SpriteName(kLadderEmblem);
        team.battlePoint = model.ladderEnemy->battlePoint;
        return team;
    }
    const ESportsMatchCfg_Matches* stage = model.GetMOBAMatchByType();
    const RivalTeamCfgs& teams = App::Get<RivalTeamCfgs>();
    const RivalTeamCfg* row = stage ? teams.FindConfig(stage->EnemyTeamID) : nullptr;
    if (!row && !teams.DesList().empty())
        row = &teams.DesList().front();
    if (row) {
        team.name = ToLanguage(row->NameID);
        team.emblem = SpriteName(row->Emblem);
        for (const std::string& member : row->MemberNameIDs)
            team.members.push_back(ToLanguage(member));
    }
    team.battlePoint = stage ? stage->EnemyCombat : 0;
    return team;
}

} // namespace quorin
