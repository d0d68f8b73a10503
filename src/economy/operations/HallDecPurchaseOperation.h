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

private:
    bool SetClaimGoods() override;

    std::string m_GoodsID;
    const HallDecorateCfg* m_Config;
};

} // namespace quorin
