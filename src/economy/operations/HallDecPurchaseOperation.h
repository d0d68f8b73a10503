#pragma once

#include "economy/operations/BasePurchaseOperation.h"

#include <string>
#include <vector>

namespace quorin {

struct HallDecorateCfg;

/// Buys a decoration and starts its delivery. `UseHallDecOperation` then puts it in its place.
class HallDecPurchaseOperation final : public BasePurchaseOperation {
public:
    explicit HallDecPurchaseOperation(std::string goodsID);

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;
    /// Whether the shop reveals it,
    bool IsMeetFindCondition(bool tellPlayer) const;
    /// and whether it sells it.
    bool IsMeetUnlockCondition(bool tellPlayer) const;
    /// Grants it as a gift: unchecked and free. False for one that is owned or unknown.
    bool Claim() { return m_Config && SetClaimGoods(); }

private:
    bool SetClaimGoods() override;

    std::string m_GoodsID;
    const HallDecorateCfg* m_Config;
};

} // namespace quorin
