/*
 * Builds the price list of a chain purchase, and its variant paid by an advert.
 */
#include "subbranch/rules/SubbranchPurchases.h"

#include "economy/goods/GoodsIDs.h"

namespace quorin {

std::vector<DefaultConsume> SubbranchDiamondPurchaseOperation::GetPurchaseConsume() const {
    std::vector<DefaultConsume> costs = ToConsumes(OtherCosts());
    // A price of 0 or less adds no diamond entry, leaving only the other costs.
    if (m_Price > 0)
        costs.emplace_back(std::string(GoodsIDs::kDiamond), std::to_string(m_Price));
    return costs;
}

bool SubbranchDiamondPurchaseOperation::PurchaseByAds() {
    return PurchaseInPlaceOf(GoodsIDs::kDiamond, ToConsumes(OtherCosts()));
}

} // namespace quorin
