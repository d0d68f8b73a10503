#pragma once

#include "core/enums/ESportsEnums.h"
#include "economy/operations/BasePurchaseOperation.h"
#include "engine/base/Callback.h"
#include "save/models/DataGroups.h"

#include <vector>

namespace quorin {

/// Raises an area of the wing by one level, or, from the top level of a state, moves it to level 1 of the
/// next state. The row that the area stands on holds the conditions and the coins of leaving it; a move to
/// the next state also costs that state's goods. Refused while a member trains in the area or waits there
/// for his award.
class ESportsAreaLevelUpPurchaseOperation final : public BasePurchaseOperation {
public:
    /// `ignoreCoinCase` leaves the coins out, for an advert that stands in for them.
    explicit ESportsAreaLevelUpPurchaseOperation(ESportsAreaTypeEnum decType, bool ignoreCoinCase = false);

    std::vector<DefaultConditioin> GetPurchaseCondition() const override;
    std::vector<DefaultConsume> GetPurchaseConsume() const override;
    /// Whether this step moves the area into another state.
    bool IsStateChange() const { return m_Data.GetWillChangeState(); }

    /// Grants the step without conditions or costs: the wing's opening builds two areas for free.
    bool ApplyFree() { return SetClaimGoods(); }

    /// Runs when the step has moved the area into a new state.
    Callback<> onReplaceArea;

private:
    bool IsMeetExtractConditions(bool showMessage) override;
    bool SetClaimGoods() override;

    ESportsAreaTypeEnum m_DecType;
    bool m_IgnoreCoinCase;
    ESportsAreaDataGroup m_Data;
};

} // namespace quorin
