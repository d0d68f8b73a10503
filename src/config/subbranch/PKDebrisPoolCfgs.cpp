/*
 * Takes a card's rank from the manager whose shard it names, and picks a pool's cards by an exact
 * match on PKID.
 */
#include "config/subbranch/PKDebrisPoolCfgs.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "save/GameDataManager.h"

namespace quorin {

int PKDebrisPoolCfg::rank() const {
    return GameDataManager::ShopManagerCfgs().GetRankOfDebris(DebrisID);
}

std::vector<const PKDebrisPoolCfg*> PKDebrisPoolCfgs::GetPoolList(std::string_view poolID) const {
    return Where([&](const Row& card) { return card.PKID == poolID; });
}

} // namespace quorin
