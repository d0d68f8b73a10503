/*
 * Scripted commands that put the subbranch chain into a wanted state without playing for it. Both
 * verbs wait until the game has loaded its saves, because they work on the loaded records. One
 * rewrites a city's list of beaten rival stores and saves it, the other hands goods to the factory
 * that gives out prizes, and both then step the game once.
 */
#include "characters/factories/SubbranchFactory.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"

namespace quorin {

namespace {

const Verb kBeaten("beaten CITY N",
                   "Records that the first N rival stores of an unlocked city were beaten and bought.",
                   [](GameDriver& game, const Arguments& arguments) {
                       if (!game.WaitFor(GameLifecycle::IsGameInied))
                           throw PlayFailure("the game has not loaded its saves");
                       const auto city = ParseEnum<SubbranchCityOrderInMapEnum>(arguments.Word(0));
                       SubbranchUserData& chain = GameDataManager::SubbranchUserData();
                       // An unknown city name and a city without a record both end as null here,
                       // so both fail with the same message.
                       SubbranchUserData_City* record = city ? chain.GetCityUserData(*city) : nullptr;
                       if (!record)
                           throw PlayFailure("{} is no unlocked city", arguments.Word(0));
                       const auto& stores = GameDataManager::SubbranchCfgs().GetCityConfig(*city)->EnemyCfgs;
                       // The list is rebuilt from empty, so a repeated call leaves no duplicates
                       // and a smaller N takes stores away again.
                       record->beatEnemys.clear();
                       // N is capped by the city's config: with five stores, N = 2 records the
                       // first two, N = 9 all five, and N = 0 leaves the list empty.
                       for (int i = 0; i < arguments.Integer(1) && i < std::ssize(stores); ++i)
                           record->beatEnemys.push_back({.State = EnemyStoreState::Buy,
                                                         .PKID = stores[static_cast<std::size_t>(i)].PKID,
                                                         .hasBuy = true});
                       chain.SaveData();
                       game.Step();
                   });

const Verb
    kShards("shards ID N", "Grants shop-manager shards the way a prize does: the first hires the manager.",
            [](GameDriver& game, const Arguments& arguments) {
                if (!game.WaitFor(GameLifecycle::IsGameInied))
                    throw PlayFailure("the game has not loaded its saves");
                SubbranchFactory{}.AddAndShowGetItem({DefaultGoods(arguments.Word(0), arguments.Integer(1))});
                game.Step();
            });

} // namespace

} // namespace quorin
