/*
 * Holds a benefit as its end time and keeps that end within the limit from now. Even reading can
 * move the end and save.
 */
#include "save/time/IUserDataDuration.h"

#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"

#include <algorithm>

namespace quorin {

std::int64_t IUserDataDuration::GetDuration() {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return 0;
    const auto limit = SaturatingCast<std::int64_t>(GetMaxBenefitTimeLimit());
    const std::int64_t remain = SaturatingSubtract(BenefitEndTimestamp, *now);
    if (remain > limit)
        SetDuration(limit, true);
    // The remainder was measured before the correction above, so it is capped here too.
    return std::max<std::int64_t>(0, std::min(remain, limit));
}

void IUserDataDuration::SetDuration(std::int64_t value, bool saveData) {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return;
    BenefitEndTimestamp =
        SaturatingAdd(*now, std::min(value, SaturatingCast<std::int64_t>(GetMaxBenefitTimeLimit())));
    if (saveData)
        SaveData();
}

void IUserDataDuration::AddDurationTime(std::int64_t appenValue) {
    // Extends from the time left, or from now if it is over. With a limit of 100, 70 left and 50
    // added give 100.
    SetDuration(SaturatingAdd(GetDuration(), appenValue), true);
}

} // namespace quorin
