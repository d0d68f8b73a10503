/*
 * Turns elapsed trusted time into whole awards and a carried fraction. CheckAwardCount first puts
 * the timestamps in order and then lets Accrue count the time since the last accrual. SetClaim
 * empties the count without accruing, so the seconds since that accrual go into the next award.
 * The deriving class supplies the rate, the limits and the saving.
 */
#include "save/time/IPlaceAward.h"

#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"

#include <algorithm>

namespace quorin {

std::optional<std::int64_t> IPlaceAward::CheckAwardCount(std::int64_t needMinClaimDelaySecond) {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return std::nullopt;
    // Kept at once: otherwise the time that the game is closed before the first claim would earn nothing.
    if (lastSyncAwardTimestamp <= 0) {
        lastSyncAwardTimestamp = *now;
        SaveData();
    }
    if (*now < lastClaimTimestamp) {
        LogWarning("==领取收益时间异常,当前时间{0},上次领取时间{1}", *now, lastClaimTimestamp);
        // A claim time of 0 lets the delay check below pass, where the old one would block claims
        // until the clock caught up. The time before now earns nothing more.
        lastClaimTimestamp = 0;
        lastSyncAwardTimestamp = *now;
        SaveData();
    }
    // Returns before accruing, but loses nothing: those seconds are still counted from
    // lastSyncAwardTimestamp later.
    if (SaturatingSubtract(*now, lastClaimTimestamp) < needMinClaimDelaySecond)
        return std::nullopt;
    Accrue(*now);
    return awardCount;
}

void IPlaceAward::Accrue(std::int64_t now) {
    // A clock that went back counts as one second. With 0 the method would return below and never
    // move the timestamp back to now.
    std::int64_t elapsed = now < lastSyncAwardTimestamp ? 1 : now - lastSyncAwardTimestamp;
    if (const std::int64_t limit = GetLimitPlaceSecond(); limit != kNoLimit)
        elapsed = std::min(elapsed, limit);
    if (elapsed < 1)
        return;

    // At 0.4 per second, 6 seconds give 2.4: 2 go to awardCount and 0.4 stays for the next
    // accrual.
    tempAwardCount += GetPerSecondAward() * static_cast<float>(elapsed);
    if (tempAwardCount > 1) {
        const auto whole = SaturatingCast<std::int64_t>(tempAwardCount);
        awardCount = SaturatingAdd(awardCount, whole);
        tempAwardCount -= static_cast<float>(whole);
    }
    if (const std::int64_t limit = GetLimitAwardCount(); limit != kNoLimit)
        awardCount = awardCount < 0 ? 0 : std::min(awardCount, limit);
    // Moves on even when the count is at its limit, so income beyond the limit is dropped, not
    // postponed.
    lastSyncAwardTimestamp = now;
}

bool IPlaceAward::SetClaim() {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return false;
    lastClaimTimestamp = *now;
    awardCount = 0;
    SaveData();
    return true;
}

int IPlaceAward::GetSecondToFull() {
    const std::int64_t countLimit = GetLimitAwardCount();
    const std::int64_t secondLimit = GetLimitPlaceSecond();
    const float rate = GetPerSecondAward();
    // Time alone decides here. Without a time limit either, kNoLimit passes through as the -1 for
    // never full.
    if (countLimit == kNoLimit || rate <= 0)
        return SaturatingCast<int>(secondLimit);

    // Accrues first, so the count is current. With a limit of 100, 40 earned and a rate of 0.5, 60
    // are missing and take 120 seconds; a time limit of 90 would make it 90. Soon after a claim
    // the whole limit counts as missing.
    const std::int64_t missing = SaturatingSubtract(countLimit, CheckAwardCount().value_or(0));
    const int seconds = std::max(0, SaturatingCast<int>(static_cast<float>(missing) / rate));
    return secondLimit == kNoLimit ? seconds : std::min(seconds, SaturatingCast<int>(secondLimit));
}

std::int64_t IPlaceAward::GetLastClaimPlaceAwardTimeStamp() {
    // Stays 0 without trusted time, so a later call tries again.
    if (lastClaimTimestamp == 0)
        lastClaimTimestamp = GameDataManager::GetServerTimeStamp().value_or(0);
    return lastClaimTimestamp;
}

} // namespace quorin
