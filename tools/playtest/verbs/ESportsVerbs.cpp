/*
 * Marks a tournament as won by adding a completion to its saved history, without playing any
 * match. The saves must be loaded first, as the history being changed belongs to them.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"
#include "save/records/esports/ESportsMatchUserData.h"

namespace quorin {

namespace {

const Verb kWon("won MATCH", "Records that the team has won that tournament, as if it had played the final.",
                [](GameDriver& game, const Arguments& arguments) {
                    const std::string& match = arguments.Word(0);
                    if (!game.WaitFor(GameLifecycle::IsGameInied))
                        throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
                    // Checking the id against the config keeps a mistyped name from creating a
                    // history entry, since the lookup below makes one where none exists.
                    if (!GameDataManager::ESportsMatchCfgs().FindConfig(match))
                        throw PlayFailure("{} is no tournament", match);
                    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
                    GetOrNewItem(matches.MatchHistoryDic_, match).AddCompleteTimes();
                    matches.SaveData();
                    game.Step();
                });

} // namespace

} // namespace quorin
