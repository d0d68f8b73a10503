#pragma once

#include "save/files/BaseUserData.h"

#include <cstdint>

namespace quorin {

/// Totals over the whole life of the cafe.
class InGameStatistics final : public BaseUserData<InGameStatistics> {
public:
    FIELDS(onLineTimeTotal, pickVipInHall, claimVipBySpCus, claimVipByESportsMatch, watchAdsCount,
           receptionCusNum)

    /// Real seconds of play.
    float onLineTimeTotal = 0;
    // Members gained, by where they came from.
    std::int64_t pickVipInHall = 0;
    std::int64_t claimVipBySpCus = 0;
    std::int64_t claimVipByESportsMatch = 0;
    std::int64_t watchAdsCount = 0;
    /// Customers who have come in.
    std::int64_t receptionCusNum = 0;
};

} // namespace quorin
