/*
 * Answers what levels a team member has and what each costs. Levels are text in the table, so
 * LevelOf turns them into numbers for sorting, lookups and the highest level alike.
 */
#include "config/esports/TeamMemberCfgs.h"

#include "config/RowSearch.h"
#include "core/text/Conversions.h"

namespace quorin {

namespace {

int LevelOf(const TeamMemberCfg_Lvs& row) {
    return ToInt(row.Level);
}

// Leaves out unused cost slots, so a row with only its first pair filled gives one cost.
void AddConsume(std::vector<DefaultConsume>& costs, const std::string& goodsID, const std::string& count) {
    DefaultConsume cost(goodsID, count);
    if (!goodsID.empty() && !cost.IsEmptyGoods())
        costs.push_back(std::move(cost));
}

} // namespace

std::vector<DefaultConsume> TeamMemberCfg_Lvs::GetLvUpConsumes() const {
    std::vector<DefaultConsume> costs;
    AddConsume(costs, NeedGoodsID1, NeedGoodsCount1);
    AddConsume(costs, NeedGoodsID2, NeedGoodsCount2);
    AddConsume(costs, NeedGoodsID3, NeedGoodsCount3);
    return costs;
}

int TeamMemberCfg::MaxLevel() const {
    return HighestOf(Lvs, LevelOf);
}

const TeamMemberCfg_Lvs* TeamMemberCfg::FindLv(int level) const {
    return FirstRow(Lvs, [&](const TeamMemberCfg_Lvs& row) { return LevelOf(row) == level; });
}

// Sorts by number, so "10" comes after "9". Being stable, it keeps rows of equal level in table
// order.
void TeamMemberCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    for (Row& member : rows)
        std::ranges::stable_sort(member.Lvs, {}, LevelOf);
}

} // namespace quorin
