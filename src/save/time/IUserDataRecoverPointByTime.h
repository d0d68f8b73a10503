#pragma once

#include <cstdint>
#include <limits>

namespace quorin {

/// A stock of points that grows by one per cycle of trusted time.
class IUserDataRecoverPointByTime {
public:
    /// Stands in the timestamp of a full stock. It is no time: never add to it.
    static constexpr std::int64_t kFullMark = std::numeric_limits<std::int64_t>::max();

    virtual ~IUserDataRecoverPointByTime() = default;

    /// Adds the points that have come due, and saves if there were any.
    void UpdateInfo();
    bool CanReleasePoint(float need) const;
    /// Spends points and saves.
    bool ReleasePoint(float need);
    /// Adds a reward, up to the store maximum. The caller saves.
    bool AddCurrentValue(float appendValue);
    /// Seconds until the next point. While a screen keeps asking, the record is saved now and then.
    virtual int RecoverTimeRemain();
    /// Seconds until time has filled it; negative once that is overdue.
    int RecoverFullTimeRemain() const;

    /// Seconds per point.
    virtual float GetRecoverCycle() const = 0;
    /// Time fills it up to here,
    virtual float GetRecoverMax() const = 0;
    /// and rewards up to here.
    virtual float GetStoreMax() const { return GetRecoverMax(); }
    virtual float GetCurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    /// When the running cycle began; 0 before the first.
    virtual std::int64_t GetLastRecoverTimestamp() const = 0;
    virtual void SetLastRecoverTimestamp(std::int64_t timestamp) = 0;
    /// Saves the record that holds it.
    virtual void SaveData() = 0;
};

/// A stock that keeps its timestamp itself.
class StoredRecoverPoints : public IUserDataRecoverPointByTime {
public:
    std::int64_t GetLastRecoverTimestamp() const final { return lastRecoverTimestamp; }
    void SetLastRecoverTimestamp(std::int64_t timestamp) final { lastRecoverTimestamp = timestamp; }

    std::int64_t lastRecoverTimestamp = 0;
};

} // namespace quorin
