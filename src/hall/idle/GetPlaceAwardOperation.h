#pragma once

#include "economy/operations/GetGoodsAwardsOperation.h"

#include <cstdint>
#include <optional>

namespace quorin {

class IPlaceAward;

/// Pays out the idle income of the hall or of the VIP room.
class GetPlaceAwardOperation final : public IGetAwardsOperation {
public:
    enum class AwardType { Hall, VIP };

    static IPlaceAward& RecordOf(AwardType awardType);

    explicit GetPlaceAwardOperation(AwardType awardType) : m_AwardType(awardType) {}

    void SetMul(int mul) { m_MulAward = mul; }
    /// Pays what a popup showed, and no more: what accrued since stays to be claimed later.
    void SetShownAmount(std::int64_t amount) { m_ShownAmount = amount; }
    /// False if the bag has no room for it; the income then stays where it is.
    bool ClaimAwards() override;

private:
    AwardType m_AwardType;
    int m_MulAward = 1;
    std::optional<std::int64_t> m_ShownAmount;
};

} // namespace quorin
