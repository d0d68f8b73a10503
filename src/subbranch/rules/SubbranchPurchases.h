#pragma once

#include "economy/operations/BasePurchaseOperation.h"

#include <cstdint>
#include <vector>

namespace quorin {

/// A purchase of the chain, priced in diamonds and perhaps other goods. Like every purchase it checks its
/// conditions and price, grants the thing and only then charges, so a refusal costs nothing. It tells the
/// player nothing itself: the chain's screens say why in their own words.
class SubbranchDiamondPurchaseOperation : public BasePurchaseOperation {
public:
    std::vector<DefaultConditioin> GetPurchaseCondition() const override { return {}; }
    std::vector<DefaultConsume> GetPurchaseConsume() const override;
    /// An advert has made up the missing diamonds: checks all but the diamonds, grants, takes the other goods
    /// and every diamond that the player has. False, and free, if it is refused.
    bool PurchaseByAds();

protected:
    explicit SubbranchDiamondPurchaseOperation(std::int64_t price) : m_Price(price) { showMessage = false; }
    /// What the purchase costs besides the diamonds.
    virtual std::vector<DefaultGoods> OtherCosts() const { return {}; }

private:
    std::int64_t m_Price;
};

} // namespace quorin
