#pragma once

#include <string>

namespace quorin {

/// Starts and ends one errand.
class ExpatriatesMissionOperation {
public:
    explicit ExpatriatesMissionOperation(std::string missionID) : m_Mission(std::move(missionID)) {}

    /// False without trusted time.
    bool AcceptMission() const;
    /// Pays the awards, if the errand is under way and due.
    void CompleteMission() const;

private:
    std::string m_Mission;
};

} // namespace quorin
