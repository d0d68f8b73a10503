/*
 * Keeps one list of delegates per key. AddListener first sweeps dead listeners, but from its own
 * key's list only. Broadcast runs over the copy that CopyListeners returns, so listeners may add
 * or remove entries while they are being called.
 */
#include "core/events/GameEventCentre.h"

#include "core/log/LLog.h"
#include "core/math/Collections.h"
#include "engine/base/TypeName.h"

namespace quorin {

void GameEventCentre::AddListener(const std::string& key, Delegate callback) {
    std::vector<Delegate>& listeners = EventsDic_[key];
    std::erase_if(listeners, [](const Delegate& listener) { return !listener.IsLive(); });
    if (std::ranges::find(listeners, callback) != listeners.end()) {
        LLog::w("", Format("Your try to add same delegate : type = {0} , callback = {1}", key,
                           TypeName(callback.Type())));
        return;
    }
    listeners.push_back(std::move(callback));
}

void GameEventCentre::RemoveListener(const std::string& key, const Delegate& callback) {
    // Indexing creates an empty list for an unknown key, which leaves ListenerCount unchanged.
    std::erase(EventsDic_[key], callback);
}

std::size_t GameEventCentre::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [key, listeners] : EventsDic_)
        count += listeners.size();
    return count;
}

std::vector<Delegate> GameEventCentre::CopyListeners(const std::string& key) const {
    return TryGetValueSafely(EventsDic_, key);
}

} // namespace quorin
