#pragma once

#include "platform/analytics/IAnalytics.h"

#include <memory>

/// Sends events to the analytics SDK, and most of them to the registered sinks as well.
namespace quorin::AnalyticsGA {

void RegisterAnalytics(std::unique_ptr<IAnalytics> sink);

void OnEvent(const std::string& eventId);
void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters);
/// An event with the value that set it off.
void Event(const std::string& eventId, const std::string& value);

void OnBegin(const std::string& missionId);
void OnCompleted(const std::string& missionId);
void OnFailed(const std::string& missionId);
void ChapterCompleted(const std::string& chapterID);

// These reach the SDK only.

void SendToSdk(const std::string& eventId, const AnalyticsParameters& parameters);

/// Ignores a level that is not above the highest sent from this device.
void SetLevel(int level);
void SkipGame(const std::string& eventID);
void BuyTip(const std::string& eventID);
void OnEventReward(const std::string& parameter);
void OnPageBegin(const std::string& pageName);
void OnPageEnd(const std::string& pageName);
void OnPay(const std::string& orderId, int amount, const std::string& currencyType, const std::string& itemId,
           int itemCount);

} // namespace quorin::AnalyticsGA
