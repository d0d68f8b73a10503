#pragma once

#include <string>

namespace quorin {

/// Port to the player's identity record.
class PlayerIdentity {
public:
    virtual ~PlayerIdentity() = default;

    /// Seconds played on this device.
    virtual int GameTotalTime() const = 0;
    /// Saves the record.
    virtual void AddTotalTime(int seconds) = 0;
};

} // namespace quorin
