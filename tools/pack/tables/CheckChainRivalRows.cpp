/*
 * Reports rows of the rival store, duel and shop manager tables that contradict one another or the
 * limits below. CheckChainRivalRows tests the duels one by one, then the cities, which name duels
 * by id, and last the managers and their shards. The checks read loaded tables through
 * GameDataManager and write only to the TableFaults they are handed. A failed Expect is recorded
 * against a table or row and the run goes on; its result is tested where later lines need what it
 * has just looked for.
 */
#include "config/hall/InBagItemCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/ShopManagerDebrisCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/text/Conversions.h"
#include "pack/tables/TableChecks.h"
#include "save/GameDataManager.h"

#include <algorithm>
#include <set>

namespace quorin {

namespace {

// The messages below spell these limits out as "one to five" and "0 to 3", so a new value here
// needs new words there too.
constexpr int kMaxRounds = 5;
constexpr int kRanks = 4;
/// A duel of five rounds needs five of the player's managers.
constexpr std::size_t kLeastManagers = 5;
/// The card choice deals three.
constexpr std::size_t kCards = 3;
// CheckIds asks for the bag row of this id; CheckManagers asks that some manager is unlocked by
// it.
constexpr const char* kFirstShard = "itemShopMgr3001";

// An id with no bag row counts as no shard, so a missing row and a row of the wrong type give the
// same fault.
bool IsShard(std::string_view goodsID) {
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(goodsID);
    return item && item->IsShopMgrDebris();
}

/// A shard is a bag row of its own type, and some manager's.
void CheckShard(TableFaults& faults, TableFaults::Row row, const std::string& goodsID) {
    // Both tests run even if the first fails, as an id may have its bag row and still belong to no
    // manager, or the reverse.
    faults.Expect(IsShard(goodsID), row, "\"{}\" needs a bag row of type ShopMgrDebris", goodsID);
    faults.Expect(GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(goodsID) != nullptr, row,
                  "\"{}\" is no manager's shard", goodsID);
}

void CheckDuel(TableFaults& faults, const BranchPKCfg& duel) {
    const TableFaults::Row row{"BranchPKCfgs", duel.ID};
    const auto rounds = std::ssize(duel.RoundsType);
    faults.Expect(rounds >= 1 && rounds <= kMaxRounds, row, "a duel has one to five rounds");
    faults.Expect(duel.EnemyIds.size() == duel.RoundsType.size(), row, "one rival per round");
    for (const std::string& type : duel.RoundsType) {
        const int number = ToInt(type, 0);
        faults.Expect(number >= 1 && number <= 4, row, "\"{}\" is no round event", type);
    }
    for (const std::string& id : duel.EnemyIds) {
        const EnemyShopMgrCfg* rival = GameDataManager::EnemyShopMgrCfgs().FindConfig(id);
        // The rival is dereferenced for its CharacterID, so the customer is looked up only once
        // the rival was found. That second fault names the rival's row, since the bad id stands
        // there and not in the duel.
        if (faults.Expect(rival != nullptr, row, "no rival manager named \"{}\"", id))
            faults.Expect(GameDataManager::CustomerCfgs().FindConfig(rival->CharacterID) != nullptr,
                          {"EnemyShopMgrCfgs", id}, "no customer \"{}\" to lend a look", rival->CharacterID);
    }
    // A duel may leave prizes out: an empty id is passed over, and a filled one needs a bag row.
    for (const std::string* prize : {&duel.AwardType, &duel.AwardType2, &duel.AwardType3})
        if (!prize->empty())
            faults.Expect(GameDataManager::InBagItemCfgs().FindConfig(*prize) != nullptr, row,
                          "the prize \"{}\" has no bag row", *prize);
}

/// The tutorial's duel: one round, fought from the middle slot, and won by any manager at his first level,
/// whatever the round compares.
void CheckTutorialDuel(TableFaults& faults, const BranchPKCfg& duel) {
    const TableFaults::Row row{"BranchPKCfgs", duel.ID};
    // The code below reads the front of both lists, which is undefined for an empty one, so a duel
    // of another shape is reported and left here.
    if (!faults.Expect(duel.RoundsType.size() == 1 && duel.EnemyIds.size() == 1, row,
                       "ChengDu's first duel has one round"))
        return;
    const EnemyShopMgrCfg* rival = GameDataManager::EnemyShopMgrCfgs().FindConfig(duel.EnemyIds.front());
    // CheckDuel has already reported an unknown rival, so there is no second fault.
    if (!rival)
        return;
    const int type = ToInt(duel.RoundsType.front(), 0);
    // Picks what a round of this type compares: one ability for 1 to 3, and otherwise the weakest
    // of the three.
    const auto compared = [type](int business, int negotiate, int management) {
        switch (type) {
        case 1:
            return business;
        case 2:
            return negotiate;
        case 3:
            return management;
        default:
            return std::min({business, negotiate, management});
        }
    };
    // Outside types 1 to 3 the rival counts with his best ability against the manager's worst,
    // which covers whichever one is compared. Take a manager with 12, 15 and 11 and a rival with
    // 10, 9 and 8: type 2 tests 15 > 9, and type 4 tests 11 > 10, so both pass. A manager whose
    // worst is 10 fails type 4.
    const int against = type >= 1 && type <= 3
                            ? compared(rival->Business, rival->Negotiate, rival->Management)
                            : std::max({rival->Business, rival->Negotiate, rival->Management});
    for (const ShopManagerCfg& manager : GameDataManager::ShopManagerCfgs().DesList()) {
        // CheckManagers reports a manager without level rows; here he has no first row to compare.
        if (manager.Lv.empty())
            continue;
        const auto& first = manager.Lv.front();
        // A tie goes to the rival.
        faults.Expect(compared(first.Business, first.Negotiate, first.Management) > against, row,
                      "{} at level 1 would lose the tutorial's duel", manager.ID);
    }
}

void CheckCities(TableFaults& faults) {
    // Declared outside the loop over the cities, so a spot is taken for the whole map and not just
    // within one city.
    std::set<std::string> spots;
    for (const SubbranchCfg& city : GameDataManager::SubbranchCfgs().DesList()) {
        const TableFaults::Row row{"SubbranchCfgs", city.ID};
        for (const SubbranchCfg_EnemyCfgs& store : city.EnemyCfgs) {
            faults.Expect(ParseEnum<SubbranchCityPlace>(store.Name).has_value(), row,
                          "the rival store \"{}\" stands on no spot of the map", store.Name);
            faults.Expect(spots.insert(store.Name).second, row, "two rival stores stand on \"{}\"",
                          store.Name);
            faults.Expect(GameDataManager::BranchPKCfgs().FindConfig(store.PKID) != nullptr, row,
                          "no duel named \"{}\"", store.PKID);
        }
        if (!faults.Expect(!city.PkDebrisCfgs.empty(), row, "a city needs its debris store"))
            continue;
        const PkDebrisCfgs& fair = city.PkDebrisCfgs.front();
        // An index into the city's rival stores: with three stores 0 to 2 pass, and with none no
        // value does. std::ssize keeps the comparison signed.
        faults.Expect(fair.UnLockIndex >= 0 && fair.UnLockIndex < std::ssize(city.EnemyCfgs), row,
                      "the debris store opens with a store the city does not have");
        faults.Expect(GameDataManager::PKDebrisPoolCfgs().GetPoolList(fair.DebrisPool).size() >= kCards, row,
                      "the card pool \"{}\" cannot deal three cards", fair.DebrisPool);
    }
    // The tutorial points at the middle slot of a one-round duel.
    if (const SubbranchCfg* first =
            GameDataManager::SubbranchCfgs().GetCityConfig(SubbranchCityOrderInMapEnum::ChengDu);
        first && !first->EnemyCfgs.empty())
        if (const BranchPKCfg* duel =
                GameDataManager::BranchPKCfgs().FindConfig(first->EnemyCfgs.front().PKID))
            CheckTutorialDuel(faults, *duel);
}

void CheckManagers(TableFaults& faults) {
    const auto& managers = GameDataManager::ShopManagerCfgs().DesList();
    faults.Expect(managers.size() >= kLeastManagers, {"ShopManagerCfgs"},
                  "a five-round duel needs five managers");
    bool first = false;
    for (const ShopManagerCfg& manager : managers) {
        const TableFaults::Row row{"ShopManagerCfgs", manager.ID};
        faults.Expect(manager.Rank >= 0 && manager.Rank < kRanks, row, "ranks run from 0 to 3");
        // The loop after this finds nothing wrong with an empty list, so having rows at all is
        // tested on its own.
        faults.Expect(!manager.Lv.empty(), row, "a manager needs his level rows");
        for (std::size_t i = 0; i < manager.Lv.size(); ++i)
            faults.Expect(manager.Lv[i].Level == static_cast<int>(i) + 1, row, "level rows count up from 1");
        CheckShard(faults, row, manager.UnlockGoodsID);
        first = first || manager.UnlockGoodsID == kFirstShard;
    }
    faults.Expect(first, {"ShopManagerCfgs"}, "the first card needs a manager of \"{}\"", kFirstShard);
    CheckShard(faults, {"SubbranchSettingsCfgs"},
               GameDataManager::SubbranchSettingsCfgs().Setting().DefaultShopManager);
    for (const ShopManagerDebrisCfg& hire : GameDataManager::ShopManagerDebrisCfgs().DesList())
        CheckShard(faults, {"ShopManagerDebrisCfgs", hire.ID}, hire.DebrisID);
    for (const PKDebrisPoolCfg& card : GameDataManager::PKDebrisPoolCfgs().DesList())
        CheckShard(faults, {"PKDebrisPoolCfgs", card.ID}, card.DebrisID);
}

} // namespace

void CheckChainRivalRows(TableFaults& faults) {
    for (const BranchPKCfg& duel : GameDataManager::BranchPKCfgs().DesList())
        CheckDuel(faults, duel);
    CheckCities(faults);
    CheckManagers(faults);
}

} // namespace quorin
