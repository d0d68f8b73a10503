#pragma once

#include "save/files/BaseUserData.h"
#include "save/time/IUserDataRecoverPointByTime.h"

#include <cstdint>

namespace quorin {

/// The seconds for which the speed button can be held.
class GameAccelUserData final : public BaseUserData<GameAccelUserData>, public IUserDataRecoverPointByTime {
public:
    FIELDS(LastRecoverTimestamp, CurrentValue, RecoverCycle, RecoverMax, StoreMax)

    void OnLoadFailAndNew() override { InitUserData(); }
    void AfterLoaded() override { InitUserData(); }
    /// Takes the limits from the settings, and fills a stock that was never used.
    void InitUserData();

    float GetRecoverCycle() const override { return RecoverCycle; }
    float GetRecoverMax() const override { return RecoverMax; }
    float GetStoreMax() const override { return StoreMax; }
    float GetCurrentValue() const override { return CurrentValue; }
    void SetCurrentValue(float value) override { CurrentValue = value; }
    std::int64_t GetLastRecoverTimestamp() const override { return LastRecoverTimestamp; }
    void SetLastRecoverTimestamp(std::int64_t timestamp) override { LastRecoverTimestamp = timestamp; }
    void SaveData() override { BaseUserData::SaveData(); }

    std::int64_t LastRecoverTimestamp = 0;
    float CurrentValue = 0;
    float RecoverCycle = 0;
    float RecoverMax = 0;
    float StoreMax = 0;
};

} // namespace quorin
