/*
 * Answers lookups of cities, their floors, level gates and rival stores. DoAfterConfigLoaded must
 * have sorted the rows before, as the lookups by position count on that order. For a missing city,
 * the rival store lookups log and return null or -1, whereas those of floors and gates throw.
 */
#include "config/subbranch/SubbranchCfgs.h"

#include "config/RowSearch.h"
#include "core/log/LLog.h"
#include "engine/base/Format.h"

#include <stdexcept>

namespace quorin {

const SubbranchCfg* SubbranchCfgs::GetCityConfig(City city) const {
    // The enum value serves as a position in the sorted rows, so it agrees with OrderInMap only
    // while those numbers run 0, 1, 2 and on without gap or duplicate.
    const auto position = static_cast<int>(city);
    if (position >= 0 && position < std::ssize(DesList()))
        return &DesList()[position];
    LLog::e("", "GetCity Fail");
    return nullptr;
}

const SubbranchCfg_FlagshipCfgs& SubbranchCfgs::GetCityStorefrontConfig(City city, int index) const {
    const Row* row = GetCityConfig(city);
    if (!row)
        throw std::out_of_range("Get StorefrontConfig Fail , MainConfig Is Null");
    if (index < 0)
        throw std::out_of_range(Format("GetCityStorefrontConfig index={0}", index));
    if (index >= std::ssize(row->FlagshipCfgs))
        throw std::out_of_range(Format("Get StorefrontConfig Fail ,configs.Count={0} , index = {1}",
                                       row->FlagshipCfgs.size(), index));
    return row->FlagshipCfgs[index];
}

const SubbranchCfg_StorefrontLvCfgs* SubbranchCfgs::GetLevelUpLimitConfig(City city, int index,
                                                                          std::int64_t level) const {
    const Row* row =
        LastRow(DesList(), [&](const Row& each) { return each.OrderInMap == static_cast<int>(city); });
    if (!row)
        throw std::out_of_range(
            Format("GetLevelUpLimitConfig {0} {1} Fail, Notfind dir type in config", EnumName(city), index));
    // Both numbers must match exactly: a gate at level 50 is found for 50, not for 49 or 51.
    return LastRow(row->StorefrontLvCfgs,
                   [&](const auto& gate) { return gate.FloorIndex == index && gate.ControlLevel == level; });
}

const SubbranchCfg_EnemyCfgs* SubbranchCfgs::GetEnemyStore(City city, int index) const {
    const Row* row = GetCityConfig(city);
    if (!row)
        return nullptr;
    // A position in the table's own order, not the Index field, as rival stores are not sorted
    // after loading.
    if (index >= 0 && index < std::ssize(row->EnemyCfgs))
        return &row->EnemyCfgs[index];
    LLog::e("", Format("GetEnemyStore city={0} index={1} config.EnemyCfgs.Length={2} 配置异常",
                       EnumName(city), index, row->EnemyCfgs.size()));
    return nullptr;
}

int SubbranchCfgs::GetEnemyStoreConfigCount(City city) const {
    if (const Row* row = GetCityConfig(city))
        return static_cast<int>(row->EnemyCfgs.size());
    // GetCityConfig has already logged the miss. The -1 keeps it apart from 0, a city without
    // rivals.
    LLog::e("", Format("GetEnemyStore city={0} config.EnemyCfgs.Length=Null, 配置异常", EnumName(city)));
    return -1;
}

void SubbranchCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    // Stable, so rows with equal numbers keep the table's order.
    std::ranges::stable_sort(rows, {}, &Row::OrderInMap);
    for (Row& city : rows) {
        std::ranges::stable_sort(city.FlagshipCfgs, {}, &SubbranchCfg_FlagshipCfgs::FloorIndex);
        std::ranges::stable_sort(city.StorefrontLvCfgs, {}, &SubbranchCfg_StorefrontLvCfgs::ControlLevel);
    }
}

} // namespace quorin
