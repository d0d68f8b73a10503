/*
 * Turns elapsed server time into whole attempts and answers with the seconds left until the next
 * one. The refilling happens inside that query, so attempts that have come due are only added when
 * someone asks for the countdown.
 */
#include "save/time/RefillingAttempts.h"

#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/time/TimeHelper.h"

#include <algorithm>
#include <cstdint>

namespace quorin {

int RefillingAttempts::RecoverTimeRemain() {
    if (IsFull()) {
        lastRecoverTimestamp = TimeHelper::GetServerTime_Now();
        return 0;
    }
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return kUnknownTimeRemain;
    // An unset timestamp, or one ahead of the clock, starts a fresh wait from now.
    if (lastRecoverTimestamp <= 0 || lastRecoverTimestamp > *now)
        lastRecoverTimestamp = *now;

    const int cycle = std::max(1, SaturatingCast<int>(GetRecoverCycle()));
    const std::int64_t elapsed = *now - lastRecoverTimestamp;
    // With a cycle of 300 and 750 seconds elapsed, 2 attempts are added and the timestamp lands
    // 150 seconds back. The part already waited is kept, and the answer is 150.
    if (elapsed >= cycle) {
        // The timestamp moves first: adding saves, and its listeners may ask for the countdown again.
        lastRecoverTimestamp = *now - elapsed % cycle;
        AddAttempts(SaturatingCast<int>(elapsed / cycle));
        if (IsFull() && StopsWhenFilled()) {
            lastRecoverTimestamp = *now;
            return 0;
        }
    }
    SaveNowAndThen();
    return cycle - static_cast<int>(elapsed % cycle);
}

// The first call saves and sets the counter to 5, which drops to 4 at once, so every fifth call
// after it saves.
void RefillingAttempts::SaveNowAndThen() {
    constexpr int intervalTimeSave = 5;
    if (tempTime <= 0) {
        SaveData();
        tempTime = intervalTimeSave;
    }
    --tempTime;
}

} // namespace quorin
