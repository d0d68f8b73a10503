/*
 * Declares the purchase that opens the VIP room, which has a price but no conditions of its own.
 */
#pragma once

#include "economy/operations/BasePurchaseOperation.h"

#include <vector>

namespace quorin {

/// Opens the VIP room.
class UnlockVipRoomPurchaseOperation final : public BasePurchaseOperation {
public:
    std::vector<DefaultConditioin> GetPurchaseCondition() const override { return {}; }
    std::vector<DefaultConsume> GetPurchaseConsume() const override;

private:
    bool SetClaimGoods() override;
};

} // namespace quorin
