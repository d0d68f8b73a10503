/*
 * Records analytics calls from the native bridge in a bounded queue that can be counted, read or
 * emptied. An event arrives as a flat list of texts, is parsed into an id and parameters, and is
 * then stored.
 */
#include "standins/native/AnalyticsRecorder.h"

#include "core/native/NativeClasses.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"
#include "standins/native/StandInBridge.h"

#include <algorithm>

namespace quorin {
namespace {

constexpr std::size_t kRecordedEventLimit = 1000;

/// The arguments are the id, then each parameter's name and value.
AnalyticsRecorder::Event ReadEvent(const NativeArguments& arguments) {
    AnalyticsRecorder::Event event{.id = arguments.at(0)};
    // Pairs start at index 1, and a last name without a value is dropped: "buy", "item", "tea",
    // "count" gives the id "buy" and item = "tea". A repeated name keeps its last value.
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2)
        event.parameters[arguments[i]] = arguments[i + 1];
    return event;
}

} // namespace

void AnalyticsRecorder::Install(StandInBridge& bridge) {
    using NativeClasses::kAnalytics;
    bridge.DefineAnswer(kAnalytics, "getDeviceId",
                        {App::Get<Settings>().Get<std::string>("standIns.deviceId", "local-device")});
    bridge.DefineAction(kAnalytics, "init", [](const NativeArguments& arguments) {
        // The channel is the second argument, so "init" must come with at least two.
        App::Get<AnalyticsRecorder>().m_Channel = arguments.at(1);
    });
    bridge.DefineAction(kAnalytics, "onEvent", [](const NativeArguments& arguments) {
        App::Get<AnalyticsRecorder>().Record(ReadEvent(arguments));
    });
}

std::vector<std::string> AnalyticsRecorder::TakeIds() {
    std::vector<std::string> ids;
    ids.reserve(m_Events.size());
    for (const Event& event : m_Events)
        ids.push_back(event.id);
    // Emptying the queue means that the next call returns just the events recorded after this one.
    m_Events.clear();
    return ids;
}

int AnalyticsRecorder::Count(std::string_view id) const {
    return static_cast<int>(std::ranges::count(m_Events, id, &Event::id));
}

void AnalyticsRecorder::Record(Event event) {
    // Room is made before the new event goes in, so the queue stays within the limit: event 1001
    // pushes out event 1.
    if (m_Events.size() == kRecordedEventLimit)
        m_Events.pop_front();
    m_Events.push_back(std::move(event));
}

} // namespace quorin
