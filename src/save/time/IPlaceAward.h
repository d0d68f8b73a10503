#pragma once

#include "engine/data/Fields.h"

#include <cstdint>
#include <optional>

namespace quorin {

/// Idle income: it accrues on trusted time, also while the game is closed, until it is claimed.
class IPlaceAward {
public:
    static constexpr std::int64_t kNoLimit = -1;
    /// Seconds after a claim in which there is nothing to claim.
    static constexpr std::int64_t kMinClaimDelay = 60;

    virtual ~IPlaceAward() = default;

    /// Accrues up to now and gives what can be claimed; nothing soon after a claim or without trusted time.
    std::optional<std::int64_t> CheckAwardCount(std::int64_t needMinClaimDelaySecond = kMinClaimDelay);
    /// Empties it and saves. The caller pays out.
    bool SetClaim();
    /// -1 when it will never be full.
    int GetSecondToFull();
    /// Before the first claim, the time of the first call.
    std::int64_t GetLastClaimPlaceAwardTimeStamp();

    virtual std::int64_t GetLimitAwardCount() const = 0;
    /// The most seconds that one accrual counts.
    virtual std::int64_t GetLimitPlaceSecond() const { return kNoLimit; }
    virtual float GetPerSecondAward() const = 0;
    /// Saves the record that holds it.
    virtual void SaveData() = 0;

    std::int64_t lastClaimTimestamp = 0;
    /// Income has been counted up to here.
    std::int64_t lastSyncAwardTimestamp = 0;
    std::int64_t awardCount = 0;

private:
    FIELDS(lastClaimTimestamp, lastSyncAwardTimestamp, awardCount)

    void Accrue(std::int64_t now);

    /// The fraction carried to the next accrual.
    float tempAwardCount = 0;
};

} // namespace quorin
