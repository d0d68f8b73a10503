/*
 * Looks up PC parts by kind and level, prices them, and places a member count in a benchmark tier.
 * Kinds are matched by comparing the enum's name with the text in `ItemType`.
 */
#include "config/hall/PcComponentCfgs.h"

#include "config/RowSearch.h"

namespace quorin {

PCComponentTypeEnum PcComponentCfg::GetItemType() const {
    return ParseEnum<PCComponentTypeEnum>(ItemType).value_or(PCComponentTypeEnum::Nil);
}

std::vector<DefaultConsume> PcComponentCfg::GetConsumes(bool ignoreCoinCase) const {
    auto costs = ToConsumes(LevelUpConsume);
    if (!ignoreCoinCase)
        costs.push_back(GetCoinConsume(LevelUpNeedCoins));
    return costs;
}

const PcComponentCfg* PcComponentCfgs::Find(PCComponentTypeEnum type, int level) const {
    const auto name = EnumName(type);
    return FirstRow(DesList(), [&](const Row& row) { return row.Level == level && row.ItemType == name; });
}

std::vector<const PcComponentCfg*> PcComponentCfgs::Find(PCComponentTypeEnum type) const {
    const auto name = EnumName(type);
    return Where([&](const Row& row) { return row.ItemType == name; });
}

const PcComponentScoreCfg* PcComponentScoreCfgs::FindByVIP(std::int64_t members) const {
    if (DesList().empty())
        return nullptr;
    // Relies on the ascending sort done at load: with `NeedVIP` of 0, 10 and 50, 30 members match
    // the first two rows, and the last match, 10, wins.
    const Row* tier = LastRow(DesList(), [&](const Row& row) { return row.NeedVIP <= members; });
    return tier ? tier : &DesList().front();
}

void PcComponentScoreCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    std::ranges::stable_sort(rows, {}, &Row::NeedVIP);
}

} // namespace quorin
