#pragma once

#include "engine/data/Codec.h"

namespace quorin {

/// How this installation is set up (channel, hosts, keys): the shipped defaults, with the player's
/// settings file and options laid over them. Fixed before the game starts, so safe on any thread.
class Settings {
public:
    /// Lays values over the present ones; maps are merged key by key.
    void Merge(const Value& overrides);
    /// A path is keys joined by dots, like "hosts.time".
    void Set(std::string_view path, Value value);
    const Value* Find(std::string_view path) const;

    template <class T>
    T Get(std::string_view path, T fallback = T()) const {
        if (const Value* value = Find(path)) {
            ContentContext context;
            ReadValue(*value, fallback, context);
        }
        return fallback;
    }

private:
    Value m_Values = Value::Map();
};

} // namespace quorin
