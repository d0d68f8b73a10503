#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/data/Fields.h"
#include "save/time/RefillingAttempts.h"

#include <cstdint>
#include <deque>
#include <string>

namespace quorin {

NAMED_ENUM(EnemyStoreState, Lock = 0, NeedPK = 1, NeedBuy = 2, Buy = 3)

/// A rival store that the player has reached.
struct SubbranchUserData_City_EnemyStore {
    FIELDS(State, PKID, hasBuy)

    EnemyStoreState State = EnemyStoreState::Lock;
    /// Set when it is bought.
    std::string PKID;
    bool hasBuy = false;
};

/// A floor of the flagship store.
struct SubbranchUserData_City_Storefront {
    FIELDS(level, index, hasBuild, id, buildEndTime, buildTimeMax)

    int level = 1;
    int index = 0;
    bool hasBuild = false;
    /// The `StorefrontCfg` built there.
    std::string id;
    /// When the building or the level-up under way ends, and how many seconds it takes in all.
    std::int64_t buildEndTime = 0;
    std::int64_t buildTimeMax = 0;
};

/// An unlocked city. Its refilling tries are the duels at the shard store.
class SubbranchUserData_City final : public RefillingAttempts {
public:
    FIELDS(ID, flagshipName, storefronts, beatEnemys, offlineTime, lastGetEnemysAwardTime,
           curEnemyStoreAwardPerSec, curEnemyStoreAward, curCityStoreOfflineAward, doubleAwardEndTimeStamps,
           isPlayUnlockAnim, hasBuyFlagShip, PkSurplusNum, LastRefreshVipGameTime, lastRecoverTimestamp,
           StoreMax)

    /// Sent through `EventCenter` when duels are added.
    static constexpr const char* kAttemptsChanged = "UpdateChallengePkDebrisUI";

    SubbranchUserData_City() = default;
    explicit SubbranchUserData_City(std::string id) : ID(std::move(id)) {}

    /// Adds duels up to the maximum, and saves.
    void AddPKCount(int value);
    /// Spends a duel and saves. The caller checks that there is one.
    void SubPKNum();
    /// The caller saves.
    void AddBeatEnemys(SubbranchUserData_City_EnemyStore data);
    SubbranchUserData_City_EnemyStore* GetLastUserEnemyStore();
    /// The position of the last store bought; also 0 when none is.
    int GetLastUnlockEnemyIndex() const;
    float GetTargetCityDoubleAwardRemainTime() const;

    float GetRecoverCycle() const override;
    float GetRecoverMax() const override;
    float GetCurrentValue() const override { return static_cast<float>(PkSurplusNum); }
    void SetCurrentValue(float value) override;
    void SaveData() override;

    std::string ID;
    std::string flagshipName;
    std::deque<SubbranchUserData_City_Storefront> storefronts;
    std::deque<SubbranchUserData_City_EnemyStore> beatEnemys;
    /// When the player last left the flagship store.
    std::int64_t offlineTime = 0;
    /// The rival stores' diamonds have been counted up to here.
    std::int64_t lastGetEnemysAwardTime = 0;
    std::int64_t curEnemyStoreAwardPerSec = 0;
    /// Earned and not yet collected: by the rival stores, and by the floors while the player was away.
    std::int64_t curEnemyStoreAward = 0;
    std::int64_t curCityStoreOfflineAward = 0;
    std::int64_t doubleAwardEndTimeStamps = 0;
    bool isPlayUnlockAnim = false;
    bool hasBuyFlagShip = false;
    int PkSurplusNum = 0;

private:
    friend class SubbranchUserData;

    void AddAttempts(int count) override { AddPKCount(count); }
    bool StopsWhenFilled() const override { return true; }

    // Written for whoever reads the file. The game reads neither.
    std::int64_t LastRefreshVipGameTime = 0;
    float StoreMax = 0;
};

} // namespace quorin
