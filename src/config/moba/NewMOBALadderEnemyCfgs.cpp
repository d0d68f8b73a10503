/*
 * Finds the highest rank that the ladder's brackets reach.
 */
#include "config/moba/NewMOBALadderEnemyCfgs.h"

#include "config/RowSearch.h"
#include "core/text/Conversions.h"

namespace quorin {

std::int64_t NewMOBALadderEnemyCfgs::MaxRank() const {
    // A Ranking of "51", "100" counts as 100; one with fewer than two values counts as 0.
    return HighestOf(DesList(),
                     [](const Row& row) { return row.Ranking.size() < 2 ? 0 : ToInt(row.Ranking[1]); });
}

} // namespace quorin
