#pragma once

#include "platform/analytics/IAnalytics.h"

#include <cstdint>
#include <string_view>

// What attribution networks want to hear about. Their SDKs are not part of this build, so the reports go
// nowhere; `Init` warns when a channel is set up as if they were.

namespace quorin {

namespace GDTActionTrackAdapter {

void Init();

inline void initGDTAction(std::string_view /*appId*/, std::string_view /*secretKey*/,
                          std::string_view /*channel*/, bool /*isDebug*/) {}
inline void registerEventByMethod(std::string_view /*method*/) {}
inline void loginEventByMethod(std::string_view /*method*/) {}
inline void reportBindSocialAccountEventByMethod(std::string_view /*type*/) {}
inline void reportFinishQuestActionWithQuestID(std::string_view /*questID*/, std::string_view /*type*/,
                                               std::string_view /*name*/, int /*number*/,
                                               std::string_view /*desc*/) {}
inline void reportCreateRoleActionWithRole(std::string_view /*role*/) {}
inline void reportUpgradeLevelActionWithLevel(int /*level*/) {}
inline void reportViewContentActionWithContentType(std::string_view /*type*/, std::string_view /*name*/,
                                                   std::string_view /*contentID*/) {}
inline void reportAddingToCartActionWithContentType(std::string_view /*type*/, std::string_view /*name*/,
                                                    std::string_view /*contentID*/, int /*number*/) {}
inline void reportCheckoutActionWithContentType(std::string_view /*type*/, std::string_view /*name*/,
                                                std::string_view /*contentID*/, int /*number*/,
                                                bool /*isVirtualCurrency*/,
                                                std::string_view /*virtualCurrencyType*/,
                                                std::string_view /*realCurrencyType*/) {}
inline void reportPurchaseActionWithContentType(std::string_view /*type*/, std::string_view /*name*/,
                                                std::string_view /*contentID*/, int /*number*/,
                                                std::string_view /*channel*/,
                                                std::string_view /*realCurrency*/, std::int64_t /*amount*/) {}
inline void reportAddPaymentChannelActionWithChannel(std::string_view /*channel*/) {}
inline void reportRateActionWithRate(float /*rate*/) {}
inline void reportShareActionWithChannel(std::string_view /*channel*/) {}

} // namespace GDTActionTrackAdapter

namespace BDTrackAdapter {

void Init();

inline void InitBDTrack(std::string_view /*appID*/, std::string_view /*appName*/, bool /*isDebug*/) {}
inline void registerEvent(std::string_view /*method*/) {}
inline void loginEventByMethod(std::string_view /*method*/) {}
inline void updateLevelEventWithLevel(int /*level*/) {}
inline void questEventWithQuestID(std::string_view /*questID*/, std::string_view /*questType*/,
                                  std::string_view /*questName*/, int /*questNumber*/,
                                  std::string_view /*description*/) {}
inline void checkoutEvent(std::string_view /*type*/, std::string_view /*contentName*/,
                          std::string_view /*contentID*/, int /*contentNumber*/, int /*currencyAmount*/) {}
inline void purchaseEvent(std::string_view /*type*/, std::string_view /*contentName*/,
                          std::string_view /*contentID*/, int /*contentNumber*/,
                          std::string_view /*paymentChannel*/, int /*currencyAmount*/) {}
inline void EventV3(std::string_view /*eventID*/, const AnalyticsParameters& /*parameters*/) {}

} // namespace BDTrackAdapter

/// Port to a marketing tracker. While one is bound, it gets the one-parameter events under Latin ids.
class GDTAdsMgr {
public:
    virtual ~GDTAdsMgr() = default;

    virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

} // namespace quorin
