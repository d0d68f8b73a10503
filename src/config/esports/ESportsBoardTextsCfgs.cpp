/*
 * Picks a random text from the rows whose `Step` equals the given one.
 */
#include "config/esports/ESportsBoardTextsCfgs.h"

#include "core/math/RandomPicks.h"

namespace quorin {

const ESportsBoardTextsCfg* ESportsBoardTextsCfgs::GetRand(int step) const {
    return GetRandElement(Where([&](const Row& row) { return row.Step == step; }));
}

} // namespace quorin
