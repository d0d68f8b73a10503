/*
 * Declares the purchase of a PC game or its next level, with conditions, price and grant all read
 * from one data group.
 */
#pragma once

#include "economy/operations/BasePurchaseOperation.h"
#include "save/models/DataGroups.h"

#include <string>
#include <vector>

namespace quorin {

/// Buys a PC game, or its next level.
class HallPCGamePurchaseOperation final : public BasePurchaseOperation {
public:
    explicit HallPCGamePurchaseOperation(std::string gameID) : m_Data(std::move(gameID)) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;

private:
    bool SetClaimGoods() override;

    // Built from the game id once and kept for the whole purchase.
    PCGameDataGroup m_Data;
};

} // namespace quorin
