/*
 * Finds a staff role's levels and texts. Levels are matched by their Level value, not by their
 * position in StaffLVs, so the rows may stand in any order.
 */
#include "config/people/StaffCfgs.h"

#include "config/RowSearch.h"
#include "core/language/ToLanguage.h"

namespace quorin {

int StaffCfg::MaxLevel() const {
    return HighestOf(StaffLVs, &StaffCfg_StaffLV::Level);
}

const StaffCfg_StaffLV* StaffCfg::FindLevelConfig(int level) const {
    return LastRow(StaffLVs, [&](const StaffCfg_StaffLV& row) { return row.Level == level; });
}

std::string StaffCfg::GetGoodsName() const {
    return ToLanguage(NameID);
}

std::string StaffCfg::GetGoodsDescription() const {
    return ToLanguage(DescriptionID);
}

} // namespace quorin
