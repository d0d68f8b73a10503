#pragma once

#include "save/files/BaseUserData.h"
#include "save/time/RefillingAttempts.h"

#include <cstdint>
#include <string>

namespace quorin {

/// The VIP room, the arcade game of the day and the plays left of it. Its operations save.
class VipRoomUserData final : public BaseUserData<VipRoomUserData>, public RefillingAttempts {
public:
    /// Sent through `EventCenter` when the plays or their maximum change.
    static constexpr const char* kPlaysChanged = "UpdateChallengeGameUI";

    /// Forgets the game of the day, if that day is over.
    void CheckAutoResetGameID();
    void ResetGameID();
    void AddPlayGameMaxCount(int value);
    /// Up to the maximum.
    void AddPlayGameCount(int value);
    /// The caller checks that there are enough.
    void CutPlayGameCount(int value);

    float GetRecoverCycle() const override;
    float GetRecoverMax() const override { return static_cast<float>(PlayGameMaxCount); }
    float GetCurrentValue() const override { return static_cast<float>(SurplusPlayGameNum); }
    void SetCurrentValue(float value) override;
    void SaveData() override { BaseUserData::SaveData(); }

    bool IsUnlock = false;
    /// Empty until today's is chosen.
    std::string VipGameID;
    /// When the choice expires.
    std::int64_t LastRefreshVipGameTime = 0;
    int PlayGameMaxCount = kFirstPlays;
    int SurplusPlayGameNum = kFirstPlays;

private:
    FIELDS(IsUnlock, VipGameID, LastRefreshVipGameTime, PlayGameMaxCount, SurplusPlayGameNum,
           lastRecoverTimestamp, DefaultPlayGameMaxCount, StoreMax)

    static constexpr int kFirstPlays = 2;

    void BeforeSave() override { StoreMax = GetStoreMax(); }
    void AddAttempts(int count) override { AddPlayGameCount(count); }
    bool StopsWhenFilled() const override { return false; }
    void OnPlaysChanged();

    // Written for whoever reads the file. The game reads neither.
    int DefaultPlayGameMaxCount = kFirstPlays;
    float StoreMax = 0;
};

} // namespace quorin
