#pragma once

#include "save/files/BaseUserData.h"
#include "save/time/IPlaceAward.h"

#include <cstdint>
#include <string>

namespace quorin {

/// The hall's idle coins. Rate and cap are effects of the decorations owned.
class HallPlaceAwardUserData final : public IPlaceAward {
public:
    std::int64_t GetLimitAwardCount() const override;
    float GetPerSecondAward() const override;
    void SaveData() override;
};

/// The VIP room's idle VIP coins.
class VIPPlaceAwardUserData final : public IPlaceAward {
public:
    std::int64_t GetLimitAwardCount() const override;
    float GetPerSecondAward() const override;
    std::int64_t GetMinuteAward() const;
    void SaveData() override;
};

/// The player's profile and idle income.
class UserDataModel final : public BaseUserData<UserDataModel> {
public:
    FIELDS(Name, LastAFKTimeStamp, LoginTimes, InGameSecondOfDay, beginBackupInfo, sucBackupInfo,
           VIPPlaceAward, HallPlaceAward)

    void AfterLoaded() override;
    /// Notes that the player leaves now, if he has been in the hall. It is written with the next save.
    void RecordAFKTime();
    /// Now, if he has never left; 0 if that cannot be known yet.
    std::int64_t GetLastAFKTimeStamp();

    /// The name that every cafe is given, in the language shown now.
    static std::string DefaultName();
    /// The name as every sign shows it: empty until the player has chosen one. The given name was stored in
    /// the language of the moment it was chosen, so in any language it reads in the one shown now.
    std::string GetShownName() const;

    /// Empty until the player has chosen one.
    std::string Name;
    std::int64_t LastAFKTimeStamp = 0;
    int LoginTimes = 1;
    int InGameSecondOfDay = 0;
    /// "time:count" of the last cloud backup that was begun, and of the last that succeeded.
    std::string beginBackupInfo;
    std::string sucBackupInfo;
    VIPPlaceAwardUserData VIPPlaceAward;
    HallPlaceAwardUserData HallPlaceAward;
};

} // namespace quorin
