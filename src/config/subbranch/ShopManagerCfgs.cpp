/*
 * Traces a shard back to the manager that it unlocks.
 */
#include "config/subbranch/ShopManagerCfgs.h"

#include "config/RowSearch.h"

namespace quorin {

const ShopManagerCfg* ShopManagerCfgs::GetShopManagerCfgByGoodsID(std::string_view goodsID) const {
    return LastRow(DesList(), [&](const Row& manager) { return manager.UnlockGoodsID == goodsID; });
}

int ShopManagerCfgs::GetRankOfDebris(std::string_view goodsID) const {
    const Row* manager = GetShopManagerCfgByGoodsID(goodsID);
    // A shard without a manager gives -9 instead of an error, so callers must expect that value.
    return manager ? manager->Rank : kNoRank;
}

} // namespace quorin
