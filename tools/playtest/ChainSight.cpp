/*
 * Reads the chain's state for the player's decisions from the nodes shown on screen, the saved
 * record of each city and the config rows. No function here taps or keeps anything between calls,
 * so each answer reflects the moment it is asked. For a duel, a view model is filled first, then
 * the rivals and the listed managers are taken from it and handed to BestLineUp. The price
 * functions answer 0 where no record or row gives them a price, so a caller can add or compare the
 * result without a check.
 */
#include "playtest/ChainSight.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConsumeHelper.h"
#include "engine/base/Format.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rivals/SubbranchPKModel.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchFormula.h"

#include <algorithm>
#include <cmath>

namespace quorin::chainplay {

bool IsShownInChain(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

// Every city is looked at and a later one overwrites an earlier, so the result is the last owned
// in enum order, even if a city before it is not owned. It is empty while he owns no flagship.
std::optional<City> NewestCity() {
    std::optional<City> newest;
    for (const City city : EnumValues<City>())
        if (const SubbranchUserData_City* data = Subbranch::GetCityUserData(city);
            data && data->hasBuyFlagShip)
            newest = city;
    return newest;
}

int FlagshipsOwned() {
    return static_cast<int>(std::ranges::count_if(GameDataManager::SubbranchUserData().cities,
                                                  &SubbranchUserData_City::hasBuyFlagShip));
}

// A city with no rival stores configured gives false, not true, so it never counts as finished.
bool HasBoughtEveryRival(City city) {
    const int rivals = Subbranch::GetEnemyStoreConfigCount(city);
    return rivals > 0 && Subbranch::GetEnemyStoreHasBuyCount(city) >= rivals;
}

bool HasManagerOn(City city, int floor) {
    return !Subbranch::GetUsingPlacingShopManager(city, floor).IsNull;
}

// SendLineUp turns an index of this list back into a spot on the screen: with two to a row, index
// 3 becomes Row_1/Item2. The order must therefore stay that of the model's rows. Empty slots are
// skipped, which keeps the indices right only as long as such a slot comes last.
std::vector<PKShopMemberInfo> ListedManagers(SubbranchPKViewModel& model) {
    std::vector<PKShopMemberInfo> listed;
    for (const auto& row : model.GetUnLockShopMember(kListByBusiness))
        for (const PKFighter& fighter : {row.m_model1, row.m_model2})
            if (fighter)
                listed.push_back(*fighter);
    return listed;
}

std::vector<PKShopMemberInfo> Rivals(const SubbranchPKViewModel& model, int shift) {
    std::vector<PKShopMemberInfo> rivals;
    for (const PKFighter& rival : model.enemyShopMemberList) {
        // An empty slot still yields a default fighter, so that the result is as long as the
        // model's list and each rival keeps his position. The shift is applied to a copy and
        // leaves the model as it was.
        PKShopMemberInfo shifted = rival ? *rival : PKShopMemberInfo{};
        shifted.Business += shift;
        shifted.Negotiate += shift;
        shifted.Management += shift;
        rivals.push_back(shifted);
    }
    return rivals;
}

LineUpOdds OddsAgainst(City city, int index) {
    SubbranchPKViewModel model;
    model.RefreshModels(city, index);
    return BestLineUp(model.RoundTypes(), Rivals(model, 0), ListedManagers(model));
}

std::string Tenths(float rounds) {
    // Rounding comes before the split, so that a carry reaches the whole part: 2.96 becomes 30 and
    // reads "3.0".
    const long tenths = std::lround(rounds * 10);
    return Format("{0}.{1}", tenths / 10, tenths % 10);
}

// The whole name has to match, prefix included. Scenery and spots of other stores give nothing,
// and TakeOnRivals passes over them.
std::optional<int> RivalIndex(City city, std::string_view spot) {
    for (int index = 0; index < Subbranch::GetEnemyStoreConfigCount(city); ++index)
        if (const SubbranchCfg_EnemyCfgs* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
            row && spot == std::string(kRivalPrefix) + row->Name)
            return index;
    return std::nullopt;
}

std::int64_t DiamondsToKeep(City city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    // The records run one past the last store once every store is bought.
    const auto stores = std::min<std::size_t>(
        record->beatEnemys.size(),
        static_cast<std::size_t>(std::max(0, Subbranch::GetEnemyStoreConfigCount(city))));
    // The first store not yet bought that has a config row sets the amount, and later ones add
    // nothing: with the first bought and the next two priced 500 and 800, the answer is 500.
    for (std::size_t index = 0; index < stores; ++index)
        if (!record->beatEnemys[index].hasBuy)
            if (const auto* row =
                    GameDataManager::SubbranchCfgs().GetEnemyStore(city, static_cast<int>(index)))
                return row->Price;
    return 0;
}

// The number of stores bought serves as the index of the next one, which relies on their being
// bought in map order. With 3 bought, row 3 is the fourth store, and at a price of 500 the reserve
// is 1000.
std::int64_t DiamondsInReserve(City city) {
    const int bought = Subbranch::GetEnemyStoreHasBuyCount(city);
    if (bought < Subbranch::GetEnemyStoreConfigCount(city)) {
        const auto* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, bought);
        return row ? row->Price * kStoresInReserve : 0;
    }
    // After the last city this value has no enumerator. The check for a config row is what ends
    // the chain there, with a reserve of 0.
    const auto next = static_cast<City>(static_cast<int>(city) + 1);
    const SubbranchCfg* flagship = Subbranch::GetCityConfig(next);
    if (!flagship)
        return 0;
    const auto* first = GameDataManager::SubbranchCfgs().GetEnemyStore(next, 0);
    // Only the store price is multiplied: a flagship at 3000 and a first store at 400 make 3800.
    return flagship->UnlockPrice + (first ? first->Price * kStoresInReserve : 0);
}

// Rates are added up per second as fractions and rounded once at the end, so small incomes are not
// lost: 2.5 a second makes 9000 an hour. A floor without a manager adds nothing.
std::int64_t IncomeAnHour() {
    constexpr double kHour = 3600;
    double perSecond = 0;
    for (const City city : EnumValues<City>()) {
        const SubbranchCfg* row = Subbranch::GetCityConfig(city);
        const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
        if (!row || !record || !record->hasBuyFlagShip)
            continue;
        for (int floor = 0; floor < kFlagshipFloors; ++floor)
            if (HasManagerOn(city, floor))
                perSecond += SubbranchFormula::GetPerSecOfflineAwardWithBuff(city, floor);
        // The index has to be valid in both lists, since the records can be longer than the config
        // rows.
        for (std::size_t store = 0; store < record->beatEnemys.size() && store < row->EnemyCfgs.size();
             ++store)
            if (record->beatEnemys[store].hasBuy)
                perSecond += static_cast<double>(row->EnemyCfgs[store].BenefitDiamond);
    }
    return std::llround(perSecond * kHour);
}

// This is a single price, without the multiple that DiamondsInReserve applies. If the next store
// has no row, it falls through to the next city's flagship.
std::int64_t NextStorePrice() {
    const std::optional<City> city = NewestCity();
    if (!city)
        return 0;
    const int bought = Subbranch::GetEnemyStoreHasBuyCount(*city);
    if (bought < Subbranch::GetEnemyStoreConfigCount(*city))
        if (const auto* row = GameDataManager::SubbranchCfgs().GetEnemyStore(*city, bought))
            return row->Price;
    const SubbranchCfg* next = Subbranch::GetCityConfig(static_cast<City>(static_cast<int>(*city) + 1));
    return next ? next->UnlockPrice : 0;
}

// The row of the current level holds the price of leaving it, and a row for the level above must
// exist, or he is at the top. The amount to keep counts against diamonds alone: at a price of 300
// with 500 to keep, he needs 800.
bool CanRaise(const std::string& id, std::int64_t keep) {
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    if (!owned)
        return false;
    const ShopManagerCfg_Lv* row = SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level);
    if (!row || !SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level + 1))
        return false;
    return GoodsBagUtility::Diamond().GetGoodsCount() >= row->LvUpDiamondPrice + keep &&
           ConsumeHelper::CheckConsume(
               DefaultGoods::Parse({row->RankupGoodsID1, row->RankupGoodsCount1, row->RankupGoodsID2,
                                    row->RankupGoodsCount2, row->RankupGoodsID3, row->RankupGoodsCount3}));
}

} // namespace quorin::chainplay
