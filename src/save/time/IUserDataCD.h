#pragma once

#include <cstdint>

namespace quorin {

/// A cooldown inside a record. It runs on trusted time, so also while the game is closed.
class IUserDataCD {
public:
    virtual ~IUserDataCD() = default;

    /// Seconds; `kUnknownTimeRemain` without trusted time, unless it was never started.
    int GetCDTimeRemain() const;
    /// Starts it and saves. A length of 0 repeats the last. Refused while it runs or without trusted time.
    bool SetIntoCD(std::int64_t cdRecoverCycle);
    /// Ends it and saves.
    void SetClearnCD();
    /// Shortens it by so many seconds and saves.
    void SetReleaseCD(int release);

    /// Saves the record that holds it.
    virtual void SaveData() = 0;

    std::int64_t CompleteTimestamp = 0;
    /// The length that it was last started with, in seconds.
    std::int64_t CDRecoverCycle = 0;

protected:
    /// False where only the end is stored. Such a cooldown, started with length 0, is over at once.
    virtual bool StoresCycle() const { return true; }
};

} // namespace quorin
