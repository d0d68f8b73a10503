#pragma once

#include "economy/operations/GetGoodsAwardsOperation.h"

namespace quorin {

class IPlaceAward;

/// Pays out the idle income of the hall or of the VIP room.
class GetPlaceAwardOperation final : public IGetAwardsOperation {
public:
    enum class AwardType { Hall, VIP };

    static IPlaceAward& RecordOf(AwardType awardType);

    explicit GetPlaceAwardOperation(AwardType awardType) : m_AwardType(awardType) {}

    void SetMul(int mul) { m_MulAward = mul; }
    /// False if the bag has no room for it; the income then stays where it is.
    bool ClaimAwards() override;

private:
    AwardType m_AwardType;
    int m_MulAward = 1;
};

} // namespace quorin
