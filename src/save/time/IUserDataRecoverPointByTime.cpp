/*
 * Grows a stock of points out of timestamps. UpdateInfo turns the cycles that have passed into
 * points and moves the start of the cycle on by the same amount, so a cycle partly run is kept.
 * The two methods for remaining time add no points themselves and rely on UpdateInfo having
 * brought the stock up to date. The deriving class holds the points and the timestamp behind
 * getters and setters.
 */
#include "save/time/IUserDataRecoverPointByTime.h"

#include "core/log/LLog.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/scene/FrameClock.h"
#include "save/GameDataManager.h"
#include "save/time/TimeHelper.h"

#include <algorithm>

namespace quorin {

namespace {

// Slack for rounding in float sums: 2.9999998 points are enough for 3.
constexpr double DOUBLE_ERROR = 1e-6;

bool HoldsAtLeast(float points, float amount) {
    return points + DOUBLE_ERROR >= amount;
}

/// Shared by all stocks.
struct StockSaveThrottle {
    static constexpr float intervalTimeSave = 5;
    float tempTime = 0;
};

} // namespace

void IUserDataRecoverPointByTime::UpdateInfo() {
    float points = GetCurrentValue();
    std::int64_t cycleStart = GetLastRecoverTimestamp();
    const float recoverMax = GetRecoverMax();
    if (HoldsAtLeast(points, recoverMax)) {
        // Rewards may have lifted the stock above what time fills, so it is cut at the store
        // maximum and not at recoverMax.
        SetCurrentValue(std::min(points, GetStoreMax()));
        if (cycleStart != 0 && cycleStart != kFullMark) {
            // Once points are spent, the mark reads as a start in the future and a new cycle
            // begins at that update. The old start would pay out the whole time the stock was
            // full. The check above makes this save happen once per filling.
            SetLastRecoverTimestamp(kFullMark);
            SaveData();
        }
        return;
    }

    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return;
    // A start in the future is the mark of a stock that was full, or a clock that went back.
    if (cycleStart > *now || cycleStart <= 0)
        cycleStart = *now;
    const int cycle = SaturatingCast<int>(GetRecoverCycle());
    const float pointsBefore = points;
    // Below 0 only in a damaged file, where counting up by ones might never end.
    points = std::max(points, std::min(0.0f, recoverMax));
    // With a cycle of 60, 150 seconds passed and 1 point of 5, two rounds give 3 points and leave
    // 30 seconds towards the next. A cycle of 0 fills the stock at once.
    while (!HoldsAtLeast(points, recoverMax) && *now - cycleStart >= cycle) {
        cycleStart += cycle;
        points += 1;
    }
    SetLastRecoverTimestamp(cycleStart);
    SetCurrentValue(std::min(points, GetStoreMax()));
    // A start that moved without a new point stays in memory, which spares a save on each call.
    if (points > pointsBefore)
        SaveData();
}

bool IUserDataRecoverPointByTime::CanReleasePoint(float need) const {
    return HoldsAtLeast(GetCurrentValue(), need);
}

bool IUserDataRecoverPointByTime::ReleasePoint(float need) {
    if (!CanReleasePoint(need))
        return false;
    SetCurrentValue(GetCurrentValue() - need);
    SaveData();
    return true;
}

bool IUserDataRecoverPointByTime::AddCurrentValue(float appendValue) {
    if (appendValue <= 0) {
        LLog::e("", Format("AddCurrentValue参数错误 appendValue={0}", appendValue));
        return false;
    }
    // Leaves the timestamp alone; if this fills the stock, the next UpdateInfo sets the full mark.
    SetCurrentValue(std::min(GetCurrentValue() + appendValue, GetStoreMax()));
    return true;
}

int IUserDataRecoverPointByTime::RecoverTimeRemain() {
    if (GetCurrentValue() - DOUBLE_ERROR >= GetRecoverMax())
        return 0;
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return kUnknownTimeRemain;

    auto& throttle = App::Get<StockSaveThrottle>();
    // The countdown loses one frame's time per call, so it lasts about five seconds for one stock
    // asked each frame and less when several are asked. The record that asks when it has run out
    // is the one saved.
    if (throttle.tempTime <= 0) {
        SaveData();
        throttle.tempTime = StockSaveThrottle::intervalTimeSave;
    }
    throttle.tempTime -= FrameClock::Instance().DeltaTime();

    const std::int64_t cycleStart = GetLastRecoverTimestamp();
    // The mark stays after spending until UpdateInfo runs, and is no start to count from.
    if (cycleStart == kFullMark)
        return 0;
    const std::int64_t due = SaturatingAdd(cycleStart, SaturatingCast<int>(GetRecoverCycle()));
    return std::max(0, SaturatingCast<int>(SaturatingSubtract(due, *now)));
}

int IUserDataRecoverPointByTime::RecoverFullTimeRemain() const {
    const float missing = GetRecoverMax() - GetCurrentValue();
    if (missing <= 0)
        return 0;
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return kUnknownTimeRemain;
    // A marked stock has no running cycle, so it counts from now: 3 points missing at 60 seconds
    // each give 180. Had a cycle begun 20 seconds ago, it would be 160.
    const std::int64_t cycleStart = GetLastRecoverTimestamp() == kFullMark ? *now : GetLastRecoverTimestamp();
    const std::int64_t due =
        SaturatingAdd(cycleStart, SaturatingCast<std::int64_t>(missing * GetRecoverCycle()));
    return SaturatingCast<int>(SaturatingSubtract(due, *now));
}

} // namespace quorin
