#pragma once

#include "economy/operations/BasePurchaseOperation.h"

#include <vector>

namespace quorin {

/// Opens the e-sports wing, for members and coins. A wing that is open already refuses and costs nothing.
class UnlockESportsPurchaseOperation final : public BasePurchaseOperation {
public:
    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;

private:
    bool SetClaimGoods() override;
};

/// What the wing's unlock button does.
struct ESportsUnlockResult {
    /// The wing is open.
    bool isUnlocked = false;
    /// This call opened it.
    bool justUnlocked = false;
};

/// Opens the wing when the player may, and with that opening, and only then, builds the coach's office and
/// the team's desks for free.
ESportsUnlockResult TryUnlockESports();

} // namespace quorin
