#pragma once

#include "economy/operations/BasePurchaseOperation.h"
#include "save/models/DataGroups.h"

#include <string>
#include <vector>

namespace quorin {

/// Hires a member of staff, or promotes him. The level is worth members, and each step pays the difference.
class HallStaffLevelUpPurchaseOperation final : public BasePurchaseOperation {
public:
    explicit HallStaffLevelUpPurchaseOperation(std::string id);

    std::vector<DefaultConditioin> GetPurchaseCondition() const override { return m_Conditions; }
    std::vector<DefaultConsume> GetPurchaseConsume() const override { return m_Consumes; }
    /// The members that this step grants.
    std::int64_t GetAwardMembers() const;

    bool playLvupSound = false;

private:
    bool SetClaimGoods() override;

    std::string m_StaffID;
    StaffDataGroup m_Data;
    std::vector<DefaultConditioin> m_Conditions;
    std::vector<DefaultConsume> m_Consumes;
};

} // namespace quorin
