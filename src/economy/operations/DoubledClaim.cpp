/*
 * Pays an entry of a doubled claim into the bag: 5 coins at times 2 arrive as 10.
 */
#include "economy/operations/DoubledClaim.h"

#include "economy/operations/GetGoodsAwardsOperation.h"

namespace quorin {

void PayClaimedGoods(const ClaimedGoods& entry, int times) {
    GetGoodsAwardsOperation::PutInBag(GetGoodsAwardsOperation::GetMul(entry.goods, times));
}

} // namespace quorin
