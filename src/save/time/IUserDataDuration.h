#pragma once

#include <cstdint>

namespace quorin {

/// A benefit that lasts until a moment of trusted time. Without trusted time it reads as over and cannot
/// be changed.
class IUserDataDuration {
public:
    virtual ~IUserDataDuration() = default;

    /// Seconds left. An end further away than the limit is pulled back and saved.
    std::int64_t GetDuration();
    void SetDuration(std::int64_t value, bool saveData);
    /// Extends it, up to the limit, and saves.
    void AddDurationTime(std::int64_t appenValue);

    /// The most seconds that it may have left.
    virtual float GetMaxBenefitTimeLimit() const = 0;
    /// Saves the record that holds it.
    virtual void SaveData() = 0;

    std::int64_t BenefitEndTimestamp = 0;
};

} // namespace quorin
