/*
 * Finds storefront levels by their `Level` value rather than by position, so the rows need no
 * order.
 */
#include "config/hall/HallOutsideCfgs.h"

#include "config/RowSearch.h"

namespace quorin {

const HallOutsideCfg* HallOutsideCfgs::GetLevel(int level) const {
    return FirstRow(DesList(), [&](const Row& row) { return row.Level == level; });
}

int HallOutsideCfgs::maxlevel() const {
    return HighestOf(DesList(), &Row::Level, -1);
}

} // namespace quorin
