#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class StandInBridge;

/// Stands in for the analytics SDK. It keeps the latest events in memory and sends nothing anywhere.
/// Reach it with `App::Get<AnalyticsRecorder>()`.
class AnalyticsRecorder {
public:
    struct Event {
        std::string id;
        std::map<std::string, std::string> parameters;

        bool operator==(const Event&) const = default;
    };

    static void Install(StandInBridge& bridge);

    /// Oldest first.
    const std::deque<Event>& Events() const { return m_Events; }
    int Count(std::string_view id) const;
    void Clear() { m_Events.clear(); }
    /// The ids of the events kept, oldest first, which are then let go.
    std::vector<std::string> TakeIds();

    /// The channel that the SDK was started with; empty until then.
    const std::string& Channel() const { return m_Channel; }

private:
    void Record(Event event);

    std::deque<Event> m_Events;
    std::string m_Channel;
};

} // namespace quorin
