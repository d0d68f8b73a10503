/*
 * Holds the tables of the esports areas, tournaments, ladder, quick-time games, arcade, chain
 * stores and dig game to the shapes and ranges they need. CheckWingRows calls the checks one after
 * another; none passes a result to the next, so their order only sets the order of the reports.
 * Numbered lists go through CountsUpFrom, with a conversion where the table stores the number as
 * text. Lists of variable length are tested for size before an entry is read, so a short one is
 * reported and the run goes on.
 */
#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HardwareGameMatCfgs.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "config/moba/NewMOBARuneLevelUpCfgs.h"
#include "config/moba/NewMOBASeasonBonusCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "config/vip/VipGameCfgs.h"
#include "config/vip/VipGameLotteryCfgs.h"
#include "core/text/Conversions.h"
#include "esports/operations/NewSponsorController.h"
#include "pack/tables/TableChecks.h"
#include "save/GameDataManager.h"

#include <algorithm>
#include <limits>

namespace quorin {

namespace {

// Caps the rounds of a duel in CheckChainStores, however many rivals its row names.
constexpr std::size_t kMostDuelRounds = 5;

/// A new wing has every area in an unbuilt state that can be built, and the sponsors' fixed label holds.
void CheckWingStart(TableFaults& faults) {
    const GameSetting& setting = GameDataManager::GameSetting();
    // Collects one type for each id that is known, so that repeats and gaps show once the list is
    // sorted.
    std::vector<ESportsAreaTypeEnum> types;
    for (const std::string& id : setting.DefaultESportsAreaIDs) {
        const ESportsAreaCfg* state = GameDataManager::ESportsAreaCfgs().FindConfig(id);
        // An unknown id adds no type, so the count further down can report the missing area as
        // well.
        if (!faults.Expect(state != nullptr, {"GameSettings", "DefaultESportsAreaIDs"}, "{0} is no area", id))
            continue;
        types.push_back(state->GetAreaType());
        faults.Expect(state->HasNextState() &&
                          GameDataManager::ESportsAreaCfgs().FindConfig(state->NextStateID),
                      {"ESportsAreaCfgs", id}, "an unbuilt area needs a next state to be built into");
    }
    std::ranges::sort(types);
    // Sorting has put equal types side by side, where adjacent_find sees them. The count alone
    // would not do: nine entries with one area twice have the right length but leave another area
    // out. The enum has one value more than there are areas, hence the - 1.
    faults.Expect(std::ranges::adjacent_find(types) == types.end() &&
                      types.size() == EnumValues<ESportsAreaTypeEnum>().size() - 1,
                  {"GameSettings", "DefaultESportsAreaIDs"},
                  "each of the nine areas needs one unbuilt state");
    faults.Expect(setting.FreeSponsorPerDay <= NewSponsorController::kFreeCountShown,
                  {"GameSettings", "FreeSponsorPerDay"}, "the sponsor page shows the free claims out of {0}",
                  NewSponsorController::kFreeCountShown);
}

void CheckAreasAndTeam(TableFaults& faults) {
    for (const ESportsAreaCfg& state : GameDataManager::ESportsAreaCfgs().DesList()) {
        const TableFaults::Row row{"ESportsAreaCfgs", state.ID};
        faults.Expect(CountsUpFrom(1, state.Intensifys, &ESportsAreaCfg_Intensifys::Level), row,
                      "levels must count up from 1");
        for (const ESportsAreaCfg_Intensifys& level : state.Intensifys) {
            // The id is repeated inside each level, and a row copied from another state would
            // still carry the old one.
            faults.Expect(level.ID == state.ID, row, "a level must carry the id of its state");
            faults.Expect(ToInt(level.TrainTime) >= 1, row, "TrainTime must be at least 1");
        }
    }
    // Level is text in this table, so the lambda turns it into a number before the levels are
    // counted.
    for (const TeamMemberCfg& member : GameDataManager::TeamMemberCfgs().DesList())
        faults.Expect(CountsUpFrom(1, member.Lvs, [](const auto& level) { return ToInt(level.Level); }),
                      {"TeamMemberCfgs", member.ID}, "levels must count up from 1");
    CheckWingStart(faults);
}

void CheckTournaments(TableFaults& faults) {
    // Sorts a copy of the list, so the order in the shared table is not touched.
    auto tournaments = GameDataManager::ESportsMatchCfgs().GetListCopy();
    std::ranges::sort(tournaments, {}, &ESportsMatchCfg::ID);
    // The list is in order of id by now, so the test asks whether SuggestCombat never falls along
    // it. Equal neighbours pass. Ids compare as text, where one ending in 10 comes before one
    // ending in 2, so their numbers need the same width.
    faults.Expect(std::ranges::is_sorted(tournaments, {}, &ESportsMatchCfg::SuggestCombat),
                  {"ESportsMatchCfgs"}, "ids must sort in order of difficulty");

    for (const ESportsMatchCfg* tournament : tournaments) {
        const TableFaults::Row row{"ESportsMatchCfgs", tournament->ID};
        faults.Expect(tournament->MatchesCount() >= 3, row, "a tournament has three stages or more");
        faults.Expect(
            CountsUpFrom(1, tournament->Matches, [](const auto& match) { return ToInt(match.MatchTimes); }),
            row, "stages must count up from 1");
        // An empty result is the fault here: the tournament would have no practice award to show.
        faults.Expect(!tournament->HardwareGetPracticeAwards().empty(), row,
                      "it needs a shown practice award that carries its id");
        for (const ESportsMatchCfg_Matches& match : tournament->Matches) {
            faults.Expect(match.ID == tournament->ID, row, "a stage must carry the id of its tournament");
            faults.Expect(ToFloat(match.DegreeParams1) >= 1, row, "DegreeParams1 is a divisor");
        }
    }
}

/// Every rank from 1 to the last is in a band, and the ladder reaches far enough down.
void CheckLadderCover(TableFaults& faults) {
    std::vector<std::pair<int, int>> spans;
    for (const NewMOBALadderEnemyCfg& bracket : GameDataManager::NewMOBALadderEnemyCfgs().DesList()) {
        // Rows of another length are left out because both entries are read; CheckLadder reports
        // them.
        if (bracket.Ranking.size() == 2)
            spans.emplace_back(ToInt(bracket.Ranking[0]), ToInt(bracket.Ranking[1]));
    }
    std::ranges::sort(spans);
    int next = 1;
    // next is the lowest rank not yet covered. Bands 1 to 100, 90 to 200 and 250 to 300 move it
    // from 1 to 101 and then 201, where the third band starts too late and the loop stops. With
    // MaxRank() at 300, the check below then fails.
    for (const auto& [first, last] : spans) {
        if (first > next)
            break;
        // max keeps next from going back when a band lies inside an earlier one: 20 to 30 after 1
        // to 100 leaves it at 101. Overlaps are accepted here, unlike in CheckDigBands.
        next = std::max(next, last + 1);
    }
    faults.Expect(!spans.empty() && next > GameDataManager::NewMOBALadderEnemyCfgs().MaxRank(),
                  {"NewMOBALadderEnemyCfgs"}, "the bands leave ranks uncovered");
    faults.Expect(GameDataManager::NewMOBALadderEnemyCfgs().MaxRank() > 40000, {"NewMOBALadderEnemyCfgs"},
                  "the ladder must reach below rank 40000");
}

void CheckLadder(TableFaults& faults) {
    const NewMOBAGameSetting& setting = GameDataManager::MOBAGameSetting();
    // Tests the lengths only; CheckQuickTimeGames looks at some of the values.
    faults.Expect(setting.QTEBaronParams.size() == 2 && setting.QTETurretParams.size() == 11 &&
                      setting.QTEGrassParams.size() == 4 && setting.QTEUltParams.size() == 2 &&
                      setting.TopMovePararms.size() == 6,
                  {"NewMOBAGameSettings"}, "a parameter list has the wrong length");
    for (const NewMOBALadderEnemyCfg& bracket : GameDataManager::NewMOBALadderEnemyCfgs().DesList()) {
        const TableFaults::Row row{"NewMOBALadderEnemyCfgs", bracket.ID};
        faults.Expect(bracket.Ranking.size() == 2, row, "Ranking needs the first and the last rank");
        faults.Expect(ToFloat(bracket.DegreeParams1) >= 1, row, "DegreeParams1 is a divisor");
        // An offer must lie above its anchor, and an attacker below the player, or the draws find nobody.
        faults.Expect(bracket.RankingOffset.size() == 2 && ToInt(bracket.RankingOffset[0]) < 0 &&
                          ToInt(bracket.RankingOffset[1]) < 0,
                      row, "RankingOffset must be negative");
        faults.Expect(bracket.RankingOffsetBeAttack.size() == 2 &&
                          ToInt(bracket.RankingOffsetBeAttack[0]) > 0 &&
                          ToInt(bracket.RankingOffsetBeAttack[1]) > 0,
                      row, "RankingOffsetBeAttack must be positive");
        // Both ends are allowed, so 1 and 10 pass while 0 and 11 do not.
        faults.Expect(bracket.Level >= 1 && bracket.Level <= 10, row, "Level runs from 1 to 10");
    }
    CheckLadderCover(faults);
    // Three offers and the top ten need names that differ.
    faults.Expect(GameDataManager::GameSetting().CafeNames.size() >= 10, {"GameSettings"},
                  "CafeNames needs ten names or more");
    for (const char* rune : {"operation", "support", "consciousness", "coordination"}) {
        const auto& levels = GameDataManager::NewMOBARuneLevelUpCfgs().DesList();
        faults.Expect(std::ranges::any_of(levels,
                                          [rune](const NewMOBARuneLevelUpCfg& level) {
                                              // The rune is compared as exact text, so a different
                                              // spelling or case counts as missing.
                                              return level.RuneType == rune && ToInt(level.Level) == 1;
                                          }),
                      {"NewMOBARuneLevelUpCfgs"}, "a rune has no level 1: {0}", rune);
    }
    faults.Expect(!GameDataManager::NewMOBASeasonBonusCfgs().DesList().empty(), {"NewMOBASeasonBonusCfgs"},
                  "a season needs its bonus rows");
}

/// A quick-time game whose arrow never arrives, or whose clock starts at nothing, cannot be played.
void CheckQuickTimeGames(TableFaults& faults) {
    const NewMOBAGameSetting& setting = GameDataManager::MOBAGameSetting();
    const TableFaults::Row row{"NewMOBAGameSettings"};
    // A missing entry reads as 0, which fails the tests below instead of reading past the end of a
    // list that is too short.
    const auto at = [](const std::vector<std::string>& list, std::size_t index) {
        return index < list.size() ? ToFloat(list[index]) : 0.0f;
    };
    const float arrowSpeed = at(setting.QTEUltParams, 0);
    // The speed falls in a straight line with the degree, so its two ends are enough. Entries of
    // 300 and 200 give 300 at degree 0 and 100 at degree 1 and pass; 300 and 300 give 0 at degree
    // 1 and fail.
    faults.Expect(arrowSpeed > 0 && arrowSpeed - at(setting.QTEUltParams, 1) > 0, row,
                  "QTEUltParams: the arrow must fly at every degree from 0 to 1");
    faults.Expect(at(setting.QTETurretParams, 8) > 0, row, "QTETurretParams: the countdown must be above 0");
    faults.Expect(at(setting.QTEGrassParams, 0) > 0, row, "QTEGrassParams: the countdown must be above 0");
    faults.Expect(at(setting.TopMovePararms, 0) > 0, row, "TopMovePararms: the first entry must be above 0");
}

/// One such prize fills any number of slots, whatever the player owns or has won today.
bool IsEndlessPrize(const std::string& id) {
    const VipGameLotteryCfg* prize = GameDataManager::VipGameLotteryCfgs().FindConfig(id);
    // Each test rules out one way for the prize to run out or stay closed: a cap on repeats, a
    // daily limit, a priority below 0 or an unlock condition. An id without a row is not endless
    // either.
    return prize && prize->MaxRepet <= 0 && prize->DayLimit == 0 && prize->Priority >= 0 &&
           prize->UnlockCondition.empty() && prize->UnlockValue.empty();
}

void CheckArcade(TableFaults& faults) {
    for (const VipGameCfg& game : GameDataManager::VipGameCfgs().DesList()) {
        const TableFaults::Row row{"VipGameCfgs", game.ID};
        faults.Expect(game.UnlockType == "unlockHallDec" &&
                          GameDataManager::HallDecoratCfgs().FindConfig(game.UnlockValue),
                      row, "a decoration must unlock the game");
        // One endless prize is enough, since it can fill the slots that the limited ones leave. An
        // empty list of prizes fails.
        faults.Expect(std::ranges::any_of(game.LotteryIDs, IsEndlessPrize), row,
                      "its prizes cannot always fill the wheel");
        for (const VipGameScoreRank& rank : game.ScoreRank) {
            // Goes through pointers to the five fields, so one test serves them and no list is
            // copied.
            for (const auto* block : {&rank.ScoreBlock1, &rank.ScoreBlock2, &rank.ScoreBlock3,
                                      &rank.ScoreBlock4, &rank.ScoreBlock5})
                faults.Expect(block->size() == 2, row, "a ScoreBlock has two values");
        }
    }
}

void CheckChainStores(TableFaults& faults) {
    faults.Expect(GameDataManager::SubbranchSettingsCfgs().Setting().PowerRecoverTime >= 1,
                  {"SubbranchSettingsCfgs"}, "PowerRecoverTime must be at least 1");

    const auto& cities = GameDataManager::SubbranchCfgs().DesList();
    // Cities and floors are numbered from 0, unlike the levels in this file, which start at 1.
    faults.Expect(CountsUpFrom(0, cities, &SubbranchCfg::OrderInMap), {"SubbranchCfgs"},
                  "OrderInMap must count up from 0");
    for (const SubbranchCfg& city : cities) {
        const TableFaults::Row row{"SubbranchCfgs", city.ID};
        faults.Expect(CountsUpFrom(0, city.FlagshipCfgs, &SubbranchCfg_FlagshipCfgs::FloorIndex), row,
                      "floors must count up from 0");
        // The test for an empty list has to come first, because front() needs an element.
        faults.Expect(!city.PkDebrisCfgs.empty() && city.PkDebrisCfgs.front().ResetCD >= 1, row,
                      "a city needs a shard store whose tries come back");
    }
    for (const BranchPKCfg& duel : GameDataManager::BranchPKCfgs().DesList()) {
        const std::size_t rounds = duel.RoundsType.size();
        // The smaller of the two limits holds: four rounds with three rivals fail, and so do six
        // rounds with eight rivals.
        faults.Expect(rounds >= 1 && rounds <= std::min(kMostDuelRounds, duel.EnemyIds.size()),
                      {"BranchPKCfgs", duel.ID}, "a duel has one to five rounds, each with a rival");
    }
    // Beyond the numbers themselves, their place in the list is tested, so levels 1, 3, 2 are
    // reported.
    for (const ShopManagerCfg& manager : GameDataManager::ShopManagerCfgs().DesList())
        faults.Expect(CountsUpFrom(1, manager.Lv, &ShopManagerCfg_Lv::Level) &&
                          std::ranges::is_sorted(manager.Lv, {}, &ShopManagerCfg_Lv::Level),
                      {"ShopManagerCfgs", manager.ID}, "levels must stand in order from 1");
}

/// Every run score, from 0 up, falls in exactly one band of the dig game's chip pieces.
void CheckDigBands(TableFaults& faults) {
    // Both ends belong to the band, and they are 64 bits wide because the last one has to end at
    // the largest such number.
    struct Band {
        std::int64_t least;
        std::int64_t most;
        std::string id;
    };
    std::vector<Band> bands;
    for (const HardwareGameMatCfg& row : GameDataManager::HardwareGameMatCfgs().DesList()) {
        const TableFaults::Row place{"HardwareGameMatCfgs", row.ID};
        faults.Expect(row.ScoreRange.size() == 2, place, "ScoreRange takes a least and a most score");
        // Without both ends the row cannot take part in the chain, and a neighbour may then be
        // reported for the gap it leaves.
        if (row.ScoreRange.size() != 2)
            continue;
        bands.push_back({ToLong(row.ScoreRange[0]), ToLong(row.ScoreRange[1]), row.ID});
        // Only the sum is tested, so single weights may be 0 as long as another makes up for them.
        faults.Expect(row.Pow1 + row.Pow2 + row.Pow3 + row.Pow4 > 0, place, "a band needs a weight above 0");
    }
    // Rows may stand in the table in any order. The stable sort keeps bands with the same start in
    // table order, so the reports come out the same each time.
    std::ranges::stable_sort(bands, {}, &Band::least);
    std::int64_t next = 0;
    for (const Band& band : bands) {
        // After a band of 0 to 99 the next must start at 100: a start of 101 leaves a gap and 99
        // overlaps. As next is then taken from the band just read, later bands are measured from
        // there and one gap is not reported again for each of them.
        faults.Expect(band.least == next, {"HardwareGameMatCfgs", band.id},
                      "the bands must follow on from run score 0 without a gap or an overlap");
        faults.Expect(band.most >= band.least, {"HardwareGameMatCfgs", band.id},
                      "a band ends below its start");
        // Adding 1 to the largest value would overflow, which is undefined for a signed number, so
        // next stays there.
        next = band.most == std::numeric_limits<std::int64_t>::max() ? band.most : band.most + 1;
    }
    // A large round number is not enough: the last band must end at exactly this value. The test
    // for an empty list protects back().
    faults.Expect(!bands.empty() && bands.back().most == std::numeric_limits<std::int64_t>::max(),
                  {"HardwareGameMatCfgs"}, "the last band must reach every run score (9223372036854775807)");
}

} // namespace

void CheckWingRows(TableFaults& faults) {
    CheckDigBands(faults);
    CheckAreasAndTeam(faults);
    CheckTournaments(faults);
    CheckLadder(faults);
    CheckQuickTimeGames(faults);
    CheckArcade(faults);
    CheckChainStores(faults);
}

} // namespace quorin
