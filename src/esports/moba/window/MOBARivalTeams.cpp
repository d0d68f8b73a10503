#include "esports/moba/window/MOBARivalTeams.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/RivalTeamCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/base/App.h"
#include "esports/moba/model/MOBAModel.h"

namespace quorin {
namespace {

constexpr std::uint32_t kNameSeedFactor = 31;

} // namespace

MOBARivalTeam MOBARivalTeams::ForMatch(const MOBAModel& model) {
    MOBARivalTeam team;
    const RivalTeamCfgs& teams = App::Get<RivalTeamCfgs>();
    if (model.GetCurrentGameType() == MOBAGameTyep::Ladder && model.ladderEnemy) {
        team.name = model.ladderEnemy->name;
        team.emblem = SpriteName(kLadderEmblem);
        team.battlePoint = model.ladderEnemy->battlePoint;
        // A ladder opponent is a cafe whose players no row names: it fields those of a tournament team,
        // chosen by its name, so that the line-up is never blank and one cafe always brings the same five.
        if (!teams.DesList().empty()) {
            std::uint32_t seed = 0;
            for (const char letter : team.name)
                seed = seed * kNameSeedFactor + static_cast<unsigned char>(letter);
            for (const std::string& member : teams.DesList()[seed % teams.DesList().size()].MemberNameIDs)
                team.members.push_back(ToLanguage(member));
        }
        return team;
    }
    const ESportsMatchCfg_Matches* stage = model.GetMOBAMatchByType();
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
