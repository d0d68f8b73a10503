/*
 * Looks up the rank through the shard's manager at each call, storing none.
 */
#include "config/subbranch/ShopManagerDebrisCfgs.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "save/GameDataManager.h"

namespace quorin {

int ShopManagerDebrisCfg::rank() const {
    return GameDataManager::ShopManagerCfgs().GetRankOfDebris(DebrisID);
}

} // namespace quorin
