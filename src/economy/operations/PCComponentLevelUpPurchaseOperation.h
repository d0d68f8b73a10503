#pragma once

#include "economy/operations/BasePurchaseOperation.h"
#include "save/models/DataGroups.h"

#include <vector>

namespace quorin {

/// Port: the benchmark of the cafe's PCs.
class RunScoreUpdater {
public:
    virtual ~RunScoreUpdater() = default;
    virtual void UpdateScore() = 0;
};

/// Buys the next model of a PC component.
class PCComponentLevelUpPurchaseOperation final : public BasePurchaseOperation {
public:
    /// With `ignoreCoinCase` an ad has paid the coins, and only the materials are charged.
    explicit PCComponentLevelUpPurchaseOperation(PCComponentTypeEnum type, bool ignoreCoinCase = false)
        : m_Data(type), ignoreCoinCase(ignoreCoinCase) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;
    /// Grants the next model as a gift: unchecked and free. False at the top model.
    bool Claim() { return SetClaimGoods(); }

private:
    bool SetClaimGoods() override;

    PcComponentDataGroup m_Data;
    bool ignoreCoinCase;
};

} // namespace quorin
