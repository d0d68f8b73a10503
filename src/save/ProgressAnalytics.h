#pragma once

#include <string>

namespace quorin {

/// Port: what the saved state has to tell the analytics service. Called on the main thread.
class ProgressAnalytics {
public:
    virtual ~ProgressAnalytics() = default;
    virtual void OnEvent(const std::string& actionId, const std::string& key, const std::string& value) = 0;
    virtual void OnMission_SideQuest_Start(const std::string& missionID, int missionOrder) = 0;
    virtual void OnMission_SideQuest_Complete(const std::string& missionID, int missionOrder) = 0;
};

} // namespace quorin
