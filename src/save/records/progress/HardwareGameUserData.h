#pragma once

#include "save/files/BaseUserData.h"
#include "save/time/IUserDataRecoverPointByTime.h"

namespace quorin {

/// The plays left of the dig game.
class HardwareGameUserData final : public BaseUserData<HardwareGameUserData>, public StoredRecoverPoints {
public:
    void OnLoadFailAndNew() override { SetCurrentValue(GetRecoverMax()); }

    float GetRecoverCycle() const override;
    float GetRecoverMax() const override;
    float GetCurrentValue() const override { return static_cast<float>(remainTimes); }
    void SetCurrentValue(float value) override;
    void SaveData() override { BaseUserData::SaveData(); }

    int remainTimes = 0;

private:
    FIELDS(remainTimes, lastRecoverTimestamp, StoreMax)

    void BeforeSave() override { StoreMax = GetStoreMax(); }

    /// Written for whoever reads the file. The game asks the settings.
    float StoreMax = 0;
};

} // namespace quorin
