#pragma once

#include <cstdint>
#include <string>

/// Hands the game's reports to the analytics service and to the conversion trackers.
namespace quorin::MStatisticsHelper {

/// Ignores a level that is not above the saved one.
void TD_Level(int level);

/// An event with one parameter.
void TD_Event(const std::string& id, const std::string& key, const std::string& value);
void TD_Event(const std::string& id, const std::string& key, int64_t value);

void TD_Mission_Begin(const std::string& missionID);
void TD_Mission_Complete(const std::string& missionID);

/// A new request id: the device, the time and a random number.
std::string TD_ChargeRequest();
void TD_ChargeSuccess(const std::string& orderID, const std::string& contentID);
void BDT_ChargeRequest(const std::string& contentID);

} // namespace quorin::MStatisticsHelper
