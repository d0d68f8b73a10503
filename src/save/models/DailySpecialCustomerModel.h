#pragma once

#include <optional>

namespace quorin {

/// How many special customers may still come by themselves today, and when.
class DailySpecialCustomerModel {
public:
    static int GetLimitEnterTimes();
    /// May be negative.
    static int GetRemainTimes();
    /// Seconds; nothing without trusted time.
    static std::optional<int> GetNextCustomerApearTimeRemain();
    /// Counts a visit, draws the wait for the next and saves. False when none is left for today.
    static bool RecordSpCusEnter();
};

} // namespace quorin
