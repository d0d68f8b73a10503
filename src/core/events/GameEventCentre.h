#pragma once

#include "core/base/Singleton.h"
#include "core/events/Delegate.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace quorin {

/// The table of listeners behind `MEventCentre`, by key and in the order of their arrival. Main thread only.
class GameEventCentre : public Singleton<GameEventCentre> {
public:
    /// Refuses, with a warning, a callback that the key has already.
    void AddListener(const std::string& key, Delegate callback);
    void RemoveListener(const std::string& key, const Delegate& callback);
    void RemoveAllListeners(const std::string& key) { EventsDic_.erase(key); }
    void RemoveAll() { EventsDic_.clear(); }
    /// Every listener held, under all keys, silent ones included until they are swept.
    std::size_t ListenerCount() const;

    /// Calls the key's listeners that take exactly this record, or nothing when there is none. Changes that
    /// they make to the list count from the next broadcast; an exception from one ends this one.
    template <class... Record>
    void Broadcast(const std::string& key, const Record&... record) const {
        for (const Delegate& listener : CopyListeners(key)) {
            if (const auto* callback = listener.As<const Record&...>())
                (*callback)(record...);
        }
    }

private:
    std::vector<Delegate> CopyListeners(const std::string& key) const;

    std::unordered_map<std::string, std::vector<Delegate>> EventsDic_;
};

} // namespace quorin
