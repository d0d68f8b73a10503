#pragma once

#include <string>

namespace quorin {

/// Port: the player's saved switches and small flags.
class PlayerFlags {
public:
    virtual ~PlayerFlags() = default;

    virtual std::string Get(const std::string& key, const std::string& defaultValue) = 0;
    /// Saves at once.
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

} // namespace quorin
