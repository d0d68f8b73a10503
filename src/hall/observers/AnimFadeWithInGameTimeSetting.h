#pragma once

#include "engine/data/Fields.h"

#include <optional>
#include <string>

namespace quorin {

/// The stretch of an animation that follows the in-game clock through one part of the day.
struct AnimFadeWithInGameTimeSetting {
    FIELDS(SettingDescrition, ClipName, TimeStart, StartNormalized, TimeEnd, EndNormalized)

    /// Where the animation stands at that second of the in-game day; nothing outside this part of it.
    std::optional<float> GetNormalizeTime(int secondOfDay) const;

    std::string SettingDescrition;
    /// The animator's state.
    std::string ClipName;
    int TimeStart = 0;
    float StartNormalized = 0;
    int TimeEnd = 0;
    float EndNormalized = 0;
};

} // namespace quorin
