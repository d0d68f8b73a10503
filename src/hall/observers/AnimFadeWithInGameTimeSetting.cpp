/*
 * Interpolates linearly between two animation positions as the clock runs from one second of the
 * day to another.
 */
#include "hall/observers/AnimFadeWithInGameTimeSetting.h"

#include "engine/base/Log.h"

namespace quorin {

std::optional<float> AnimFadeWithInGameTimeSetting::GetNormalizeTime(int secondOfDay) const {
    if (TimeStart >= TimeEnd) {
        LogError("InGameTime RateOf 时间参数异常");
        return std::nullopt;
    }
    if (secondOfDay < TimeStart || secondOfDay > TimeEnd)
        return std::nullopt;
    if (EndNormalized <= StartNormalized) {
        LogError("AnimFadeWithInGameTimeSetting参数不合规 {0} > {1}", EndNormalized, StartNormalized);
        return 0;
    }
    // The divisor is above 0 here. With times 100 to 200 and positions 0.2 to 0.6, second 150
    // gives rate 0.5 and position 0.4.
    const float rate = static_cast<float>(secondOfDay - TimeStart) / static_cast<float>(TimeEnd - TimeStart);
    return StartNormalized + (EndNormalized - StartNormalized) * rate;
}

} // namespace quorin
