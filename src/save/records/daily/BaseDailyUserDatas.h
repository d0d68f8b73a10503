#pragma once

#include "engine/data/Fields.h"

#include <cstdint>

namespace quorin {

/// A part of `DailyUserData`: counters that start afresh every day.
class BaseDailyUserDatas {
public:
    virtual ~BaseDailyUserDatas() = default;

    /// Gives a part that is new its first day, then checks for a new one.
    void InitCheckPassDayAfterGameReady();
    /// Starts a new day if the boundary has passed. However many days the game was closed, they count as one.
    /// A boundary beyond the coming one, which only a damaged save holds, is brought back to it.
    void CheckPassDay();

    /// When the day ends; 0 until the part has had its first.
    std::int64_t nextDayStamp = 0;

protected:
    virtual void OnFirstInit() { OnPassDay(); }
    virtual void OnPassDay() = 0;
    void AnnounceReset();

private:
    FIELDS(nextDayStamp)
};

/// Carried by `MEventType::OnDailyMissionReset`, once for each part that starts a new day.
struct OnDailyMissionResetArgs {
    BaseDailyUserDatas* data = nullptr;
};

} // namespace quorin
