#pragma once

#include "economy/operations/BasePurchaseOperation.h"

namespace quorin {

struct HallOutsideCfg;

/// Raises the storefront by one level, at the price in the row of the present one.
class OutsideLevelupPurchaseOperation final : public BasePurchaseOperation {
public:
    OutsideLevelupPurchaseOperation();

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;

    bool playLvupSound = true;

private:
    bool SetClaimGoods() override;

    const HallOutsideCfg* m_ConfigLv;
};

} // namespace quorin
