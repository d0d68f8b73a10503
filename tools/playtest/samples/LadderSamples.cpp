/*
 * Defines samples for the ladder's popups: choosing an opponent, runes, more attempts, attacks
 * while away, and the season's bonus and its claim. Those that need a standing get it from
 * RankPlayer, which writes the rank to the save and then lets the shared model check the season.
 * The rune and attempts popups open without preparation.
 */
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBALadderController.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "esports/moba/ladder/MOBASeason.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"

namespace quorin {
namespace {

/// A player well up the ladder, in the top ten's neighbourhood, with a season under way.
void RankPlayer(int rank) {
    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    ladder.isRanking = true;
    // Ranks count from the top, so 12 is better than 150. The best rank is set to the same number,
    // so that it isn't worse than the present one.
    ladder.ranking = rank;
    ladder.bestRanking = rank;
    MOBAController::Instance().model().CheckAndRefreshSeasonIfNeed();
    MOBAController::Instance().model().CheckAndRefreshSeasonIfNeed();
}

const ScreenSample kLadderSample("Pop_MOBALadder", [](GameDriver&) {
    RankPlayer(12);
    // Emptied just before the popup opens, so that no opponents listed earlier are left in the
    // model.
    MOBAController::Instance().model().ladderEnemyInPop.clear();
    MOBALadderController::Instance().OpenLadderSelectPop();
});

const ScreenSample kRuneSample("StackPop_MOBARune", [](GameDriver&) {
    MOBALadderController::Instance().OpenLadderRunePop(MOBARuneEnum::support);
});

const ScreenSample kAddTimesSample("StackPop_MOBALadderAddTimes", [](GameDriver&) {
    MOBALadderController::Instance().OpenLadderTimesAddPop();
});

const ScreenSample kOfflineSample("StackPop_MOBALadderOffline", [](GameDriver&) {
    RankPlayer(300);
    MOBAOfflineController::Instance().OpenPop(MOBAOfflineController::kMostAttacks);
    // Comes after OpenPop, since it needs the popup to be there.
    MOBAOfflineController::Instance().ShowLastSeries();
});

const ScreenSample kSeasonSample("StackPop_MOBASeasonBonus", [](GameDriver&) {
    RankPlayer(150);
    MOBASeasonController::Instance().OpenLadderSeasonBonusPop();
});

const ScreenSample kSeasonClaimSample("StackPop_MOBASeasonBonusClaim", [](GameDriver&) {
    // The season's result is written by hand and RankPlayer is left out, so this sample runs no
    // season check between these fields and the popup.
    MOBAUserData& ladder = GameDataManager::MOBAUserData();
    ladder.lastLadderRankingResult = 150;
    ladder.ladderSeasonState = 1;
    MOBASeasonController::Instance().OpenLadderSeasonClaimBonusPop();
});

} // namespace
} // namespace quorin
