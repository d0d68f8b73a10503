/*
 * Lets a script inspect and change the player's standing on the MOBA ladder and the list of
 * finished tutorials. The checking verbs print what they read before they compare it, so the
 * values are in the output even when the check throws PlayFailure. The changing verbs write to the
 * save record and also to the live model that holds its own copy, because the two must agree.
 * Every verb goes through AwaitSaves first, before it touches a record or a model.
 */
#include "core/lifecycle/GameLifecycle.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "guide/GuideGroupType.h"
#include "guide/manager/GuideDataModel.h"
#include "guide/manager/GuideManager.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/profile/GuideUserData.h"

#include <algorithm>
#include <string>

namespace quorin {
namespace {

// Blocks until the game reports its saves as loaded, and throws if the wait gives up, so a caller
// that gets past it can read the records.
void AwaitSaves(GameDriver& game) {
    if (!game.WaitFor(GameLifecycle::IsGameInied))
        throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
}

// kUnranked is a marker kept in the same field as real ranks, so it is printed as a word instead
// of a number.
std::string RankText(int rank) {
    return rank == MOBAUserData::kUnranked ? "unranked" : std::to_string(rank);
}

/// The attacks of the last absence follow the rules: one to five, only the last won by its attacker, and a
/// winner ranked below the player takes the player down to his own rank.
void CheckOfflineSeries(int ranking) {
    const MOBAOfflineController::Series& series = MOBAOfflineController::Instance().LastSeries();
    const auto& attacks = series.attacks;
    // Throwing on an empty series also makes the attacks.back() calls below valid.
    if (attacks.empty() || std::ssize(attacks) > MOBAOfflineController::kMostAttacks)
        throw PlayFailure("{} attacks were played", attacks.size());
    // Leaves out the last attack, the one that may go either way. In a series of three, an enemy
    // win at index 1 is reported as attack 2.
    for (std::size_t i = 0; i + 1 < attacks.size(); ++i)
        if (attacks[i].isEnemyWin)
            throw PlayFailure("the series went on after attack {} was lost", i + 1);
    // A smaller number is a better rank. From prev = 10, a loss to an enemy at 14 gives 14, while
    // a loss to one at 7, or no loss at all, leaves 10.
    int expected = series.prev;
    if (attacks.back().isEnemyWin && attacks.back().enemy->rank > series.prev)
        expected = attacks.back().enemy->rank;
    // The controller's own result and the saved rank are both held against the expected one, since
    // they are stored apart.
    if (series.current != expected || ranking != expected)
        throw PlayFailure("the rank is {} after the attacks, where the rules give {}", RankText(ranking),
                          RankText(expected));
}

const Verb kRank("rank opponent|above-opponent|offline|ranked|unranked|N",
                 "Prints the ladder rank and checks it: the rank of the last opponent, who was beaten; still "
                 "below him, who was not; what the attacks of the last absence left; any; none; or a number.",
                 [](GameDriver& game, const Arguments& arguments) {
                     AwaitSaves(game);
                     const MOBAUserData& ladder = GameDataManager::MOBAUserData();
                     const MOBALadderPerson& enemy = MOBAController::Instance().model().ladderEnemy;
                     const std::string& wanted = arguments.Word(0);
                     game.Out() << "rank " << RankText(ladder.ranking) << ", best "
                                << RankText(ladder.bestRanking)
                                << (enemy ? ", last opponent " + RankText(enemy->rank) : std::string())
                                << "\n";
                     if (wanted == "offline")
                         return CheckOfflineSeries(ladder.ranking);
                     // The comparisons below dereference the enemy for these two words, so an
                     // empty one has to be refused here. The other words work without an opponent.
                     if ((wanted == "opponent" || wanted == "above-opponent") && !enemy)
                         throw PlayFailure("no ladder match was played");
                     // A beaten opponent's rank passes to the player, hence equality.
                     // `above-opponent` holds while the player's number is larger, for example 12
                     // against an opponent at 9. `ranked` and `unranked` read the flag, not the
                     // number, and any other word is read as a number.
                     const bool holds = wanted == "opponent"         ? ladder.ranking == enemy->rank
                                        : wanted == "above-opponent" ? ladder.ranking > enemy->rank
                                        : wanted == "unranked"       ? !ladder.isRanking
                                        : wanted == "ranked"         ? ladder.isRanking
                                                                     : ladder.ranking == arguments.Integer(0);
                     if (!holds)
                         throw PlayFailure("the rank is {}, not {}", RankText(ladder.ranking), wanted);
                 });

const Verb kTries("tries N [ADS]", "Checks today's ladder challenges left, and the extra ones by advert.",
                  [](GameDriver& game, const Arguments& arguments) {
                      AwaitSaves(game);
                      const MOBAModel& model = MOBAController::Instance().model();
                      // Both counts come from the live model, not from the save record.
                      const int tries = model.MOBALadderRremainTimes.Get();
                      const int ads = model.MOBALadderRremainAdsTimes.Get();
                      game.Out() << "tries " << tries << ", by advert " << ads << "\n";
                      // The advert count matters only when it is given: `tries 3` ignores it,
                      // `tries 3 1` needs both to match.
                      if (tries != arguments.Integer(0) ||
                          (arguments.Count() > 1 && ads != arguments.Integer(1)))
                          throw PlayFailure("{} challenges and {} by advert are left", tries, ads);
                  });

const Verb kSeason("season N",
                   "Checks the state of the ladder season: 0 running, 1 ended, 2 its bonus offered.",
                   [](GameDriver& game, const Arguments& arguments) {
                       AwaitSaves(game);
                       const MOBAUserData& ladder = GameDataManager::MOBAUserData();
                       game.Out() << "season state " << ladder.ladderSeasonState << ", last result "
                                  << RankText(ladder.lastLadderRankingResult) << ", ends at "
                                  << ladder.seasonEndTime << "\n";
                       if (ladder.ladderSeasonState != arguments.Integer(0))
                           throw PlayFailure("the season's state is {}", ladder.ladderSeasonState);
                   });

const Verb kClimb("climb N",
                  "Puts the player at rank N of the ladder, as if he had climbed there by matches.",
                  [](GameDriver& game, const Arguments& arguments) {
                      AwaitSaves(game);
                      const int rank = static_cast<int>(arguments.Integer(0));
                      // Ranks start at 1, the best; no upper limit is applied here.
                      if (rank < 1)
                          throw PlayFailure("rank {} is not on the ladder", rank);
                      MOBAUserData& ladder = GameDataManager::MOBAUserData();
                      // The flag goes with the number: `rank ranked` looks at this one alone.
                      ladder.isRanking = true;
                      ladder.ranking = rank;
                      // Best means smallest. With a best of 20, `climb 15` makes it 15, while
                      // `climb 30` leaves it at 20.
                      ladder.bestRanking = std::min(ladder.bestRanking, rank);
                      ladder.SaveData();
                      MOBAModel& model = MOBAController::Instance().model();
                      // The model keeps a rank value of its own, set here so that it agrees with
                      // the record just saved.
                      model.MOBALadderRank.SetValueNotListenter(rank);
                      // Drops the opponents already listed, as they were there before the player
                      // moved to the new rank.
                      model.ladderEnemyInPop.clear();
                      game.Step();
                  });

const Verb kForget(
    "forget TUTORIAL", "Marks a finished tutorial as still to come, from the next start (`away 0`).",
    [](GameDriver& game, const Arguments& arguments) {
        AwaitSaves(game);
        const std::string& name = arguments.Word(0);
        // Refuses a misspelt name before anything is touched; otherwise the erasures would match
        // nothing and the verb would seem to have worked.
        if (!ParseEnum<GuideGroupType>(name))
            throw PlayFailure("{} is no tutorial", name);
        // The manager's own list first: a save copies it over the record's.
        if (GuideDataModel* model = GuideManager::Instance().GetModel()) {
            // A copy, so the filtered list takes effect only when the model is rebuilt from it
            // below. A tutorial that has no entry is no error: nothing is erased.
            std::vector<GuideCompleteData> kept = model->GetDataList();
            std::erase_if(kept, [&](const GuideCompleteData& entry) { return entry.GuideType == name; });
            *model = GuideDataModel(kept);
        }
        // A reference this time, so the erasure edits the record itself, and it has to happen
        // before SaveData.
        auto& tutorials = GameDataManager::GuideUserData().GuideCompleteDatas_;
        std::erase_if(tutorials, [&](const GuideCompleteData& entry) { return entry.GuideType == name; });
        GameDataManager::GuideUserData().SaveData();
    });

} // namespace
} // namespace quorin
