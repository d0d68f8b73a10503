#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorin {

/// The named values of an event, as text.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// A further back end that gets a copy of the events; see `AnalyticsGA::RegisterAnalytics`.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() = 0;
    virtual void OnEvent(const std::string& actionId) = 0;
    virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
    virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

} // namespace quorin
