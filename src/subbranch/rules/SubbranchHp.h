#pragma once

#include "save/time/IUserDataRecoverPointByTime.h"

#include <cstdint>

namespace quorin {

struct Subbranch_Hp;

/// The chain's stamina ("体力") as a stock that time refills: one point per `PowerRecoverTime` up to
/// `PowerLimit`, and rewards up to `PowerMaxValue`.
class SubbranchHpControllerModel final : public IUserDataRecoverPointByTime {
public:
    float GetRecoverCycle() const override;
    float GetRecoverMax() const override;
    float GetStoreMax() const override;
    float GetCurrentValue() const override;
    void SetCurrentValue(float value) override;
    std::int64_t GetLastRecoverTimestamp() const override;
    void SetLastRecoverTimestamp(std::int64_t timestamp) override;
    void SaveData() override;

private:
    static Subbranch_Hp& Hp();
};

/// What the stamina button shows.
struct HpTimeRemainInfo {
    int cur = 0;
    int max = 0;
    /// Seconds until the next point: 0 when full, the largest value while time is not trusted yet.
    int countdown = 0;
};

/// The stamina rules, without a screen.
class SubbranchHp {
public:
    enum class AdRefill { Allowed, NoneLeftToday, Full };

    /// Adds the points that came due.
    static void Recover();
    /// The whole points held.
    static int Count();
    static HpTimeRemainInfo Info();
    /// False for 0 or less. Saves.
    static bool Add(float value);
    /// False, changing nothing, when short. Saves.
    static bool Release(float value);

    /// Starts the day's count of refills by advert afresh on a new calendar day.
    static void ResetDailyIfNeeded();
    static int RemainGetHPTime();
    static AdRefill CanRefillByAd();
    /// What an advert pays: `PowerAddPerTimes`, up to the store maximum. Counts the refill and saves.
    static int RefillByAd();
};

} // namespace quorin
