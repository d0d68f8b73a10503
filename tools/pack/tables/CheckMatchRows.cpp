/*
 * Tests the tables behind the matches: tactical situations, commentary lines and rival teams.
 * CheckMatchRows runs three independent checks, which read loaded tables and add to the
 * TableFaults; the last also follows the tournament stages to the teams they meet.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/RivalTeamCfgs.h"
#include "engine/base/App.h"
#include "pack/tables/TableChecks.h"
#include "pack/tables/TableFaults.h"
#include "save/GameDataManager.h"

#include <array>

namespace quorin {

namespace {

constexpr std::size_t kTeamSize = 5;

void CheckTactics(TableFaults& faults) {
    const auto& events = GameDataManager::NewMOBAEvts().DesList();
    // Tested apart, because the loop below finds nothing to report in an empty table.
    faults.Expect(!events.empty(), {"NewMOBAEvts"}, "the first turn needs a situation to answer");
    for (const NewMOBAEvt& event : events) {
        const TableFaults::Row row{"NewMOBAEvts", event.ID};
        // Answers that read the same could not be told apart, and the later one would decide.
        faults.Expect(event.WinButton != event.DrawButton && event.DrawButton != event.DefeatButton &&
                          event.WinButton != event.DefeatButton,
                      row, "its three answers must differ");
        faults.Expect(!event.BoradText.empty(), row, "it needs its situation");
    }
}

void CheckCommentary(TableFaults& faults) {
    const NewMOBAGameSetting& setting = GameDataManager::MOBAGameSetting();
    // Pointers, so that the lists are not copied. A list is tested only if its address stands
    // here, so a new one in the settings has to be added.
    const std::array lists{&setting.MOBATextBoradTurn1Blue,   &setting.MOBATextBoradTurn1Red,
                           &setting.MOBATextBoradTurn2Blue,   &setting.MOBATextBoradTurn2Red,
                           &setting.MOBATextBoradTurn3Blue,   &setting.MOBATextBoradTurn3Red,
                           &setting.LadderOperationLanID,     &setting.LadderSupportLanID,
                           &setting.LadderConsciousnessLanID, &setting.LadderCoordinationLanID};
    // The fault names the table and not the list, so the lists above have to be looked through to
    // find the empty one.
    for (const std::vector<std::string>* lines : lists)
        faults.Expect(!lines->empty(), {"NewMOBAGameSettings"}, "a commentary or opening list is empty");
}

void CheckRivals(TableFaults& faults) {
    const RivalTeamCfgs& teams = App::Get<RivalTeamCfgs>();
    for (const RivalTeamCfg& team : teams.DesList()) {
        const TableFaults::Row row{"RivalTeamCfgs", team.ID};
        faults.Expect(team.MemberNameIDs.size() == kTeamSize, row, "a team has five members, one a lane");
        faults.Expect(!team.Emblem.empty(), row, "a team needs its emblem");
    }
    // Starts from the tournaments, because they hold the reference. A stage whose EnemyTeamID has
    // no row is reported under the tournament's id, with its MatchTimes to find it by.
    for (const ESportsMatchCfg& tournament : GameDataManager::ESportsMatchCfgs().DesList())
        for (const ESportsMatchCfg_Matches& stage : tournament.Matches)
            faults.Expect(teams.FindConfig(stage.EnemyTeamID) != nullptr, {"ESportsMatchCfgs", tournament.ID},
                          "stage {0} meets no team of RivalTeamCfgs", stage.MatchTimes);
}

} // namespace

void CheckMatchRows(TableFaults& faults) {
    CheckTactics(faults);
    CheckCommentary(faults);
    CheckRivals(faults);
}

} // namespace quorin
