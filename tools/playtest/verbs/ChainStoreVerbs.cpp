/*
 * Scripted shortcuts for the chain's rival stores, shop managers and stamina. The two verbs that
 * take a city pass its name through one shared check, which also waits for the saves, and only
 * then change the loaded records, save them and step the game. The stamina verb changes no record
 * itself and leaves the spending to the stamina rules.
 */
#include "config/subbranch/SubbranchCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchHp.h"

namespace quorin {

namespace {

// Turns a script's word into a city that surely has a user record, or fails. Callers rely on this
// and dereference the record without a check of their own.
SubbranchCityOrderInMapEnum CityOf(GameDriver& game, const std::string& name) {
    // The wait must come before the record is looked up, since the answer depends on the loaded
    // saves.
    if (!game.WaitFor(GameLifecycle::IsGameInied))
        throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
    const auto city = ParseEnum<SubbranchCityOrderInMapEnum>(name);
    if (!city)
        throw PlayFailure("{} is no city", name);
    if (!GameDataManager::SubbranchUserData().GetCityUserData(*city))
        throw PlayFailure("{} is not unlocked", name);
    return *city;
}

const Verb kRivals("rivals CITY", "Records that every rival store of an unlocked city was beaten and bought.",
                   [](GameDriver& game, const Arguments& arguments) {
                       const auto city = CityOf(game, arguments.Word(0));
                       SubbranchUserData& chain = GameDataManager::SubbranchUserData();
                       SubbranchUserData_City& record = *chain.GetCityUserData(city);
                       // Clearing first lets the verb run twice, or after some stores were beaten
                       // in play, without listing a store twice.
                       record.beatEnemys.clear();
                       for (const SubbranchCfg_EnemyCfgs& store :
                            GameDataManager::SubbranchCfgs().GetCityConfig(city)->EnemyCfgs)
                           record.beatEnemys.push_back(
                               {.State = EnemyStoreState::Buy, .PKID = store.PKID, .hasBuy = true});
                       chain.SaveData();
                       game.Step();
                   });

const Verb
    kManager("manager CITY FLOOR ID",
             "Hires that shop manager if need be and puts him on a floor, as the managers' screens would.",
             [](GameDriver& game, const Arguments& arguments) {
                 const auto city = CityOf(game, arguments.Word(0));
                 SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
                 const std::string& id = arguments.Word(2);
                 // A manager who is already hired is not added again; he only gets the new placing
                 // below.
                 if (!managers.HasShopManagerByID(id))
                     managers.mgrs.push_back({.id = id});
                 // The city is stored by its enum name, not by its number, whereas the floor is
                 // stored as a number just as the script gave it.
                 managers.placing.push_back(
                     {.city = EnumName(city), .floor = static_cast<int>(arguments.Integer(1)), .id = id});
                 managers.SaveData();
                 game.Step();
             });

const Verb kSpend("spend N",
                  "Spends stamina, as a challenge of a rival store would; fails if there is not enough.",
                  [](GameDriver& game, const Arguments& arguments) {
                      // The amount may have a fraction. A refusal becomes a failure, so a script
                      // cannot go on as if the stamina had been spent.
                      if (!SubbranchHp::Release(arguments.Number(0)))
                          throw PlayFailure("there is not that much stamina");
                      game.Step();
                  });

} // namespace

} // namespace quorin
