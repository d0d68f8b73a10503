#pragma once

#include "economy/goods/Goods.h"
#include "economy/rules/DefaultConditioin.h"

#include <vector>

namespace quorin {

class IPurchaseOperation {
public:
    virtual ~IPurchaseOperation() = default;

    /// True when the thing was granted and paid for.
    virtual bool Purchase() = 0;
    /// The checks of `Purchase` alone.
    virtual bool IsMeetConditions() = 0;
    virtual std::vector<DefaultConditioin> GetPurchaseCondition() const = 0;
    virtual std::vector<DefaultConsume> GetPurchaseConsume() const = 0;
};

/// One purchase: build it, call `Purchase` and drop it. It checks the conditions and the price, grants the
/// thing and then charges; a refusal costs nothing and tells the player why.
class BasePurchaseOperation : public IPurchaseOperation {
public:
    bool Purchase() override;
    bool IsMeetConditions() override;
    /// For when an advert has made up for missing coins: checks all but the coins, grants the thing, takes
    /// the rest of its price and all the coins that the player has. False, and free, if it is refused.
    bool PurchaseWithAllCoins();

    // With `showMessage`, these tell the player of the first thing that he lacks.
    static bool IsMeetCondition(const std::vector<DefaultConditioin>& conditions, bool showMessage);
    /// Costs in the same item are added up.
    static bool IsMeetConsume(const std::vector<DefaultConsume>& consume, bool showMessage);

    bool showMessage = true;

protected:
    /// For when an advert has made up for all of one goods: checks the conditions and `rest`, the price
    /// without that goods, grants the thing, takes `rest` and every `goodsID` that the player has. False, and
    /// free, if it is refused. The rest is checked again, since it may have changed while the advert ran.
    bool PurchaseInPlaceOf(std::string_view goodsID, const std::vector<DefaultConsume>& rest);
    /// Further checks, after the conditions and the price.
    virtual bool IsMeetExtractConditions(bool /*showMessage*/) { return true; }
    /// Grants the thing. False calls the purchase off.
    virtual bool SetClaimGoods() = 0;
    /// After the payment.
    virtual void OnClaim() {}
};

} // namespace quorin
