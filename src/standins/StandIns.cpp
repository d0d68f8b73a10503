/*
 * Builds one network transport and one native bridge, binds them in App, and lets the services and
 * SDK replacements register their handlers on them.
 */
#include "standins/StandIns.h"

#include "engine/base/App.h"
#include "standins/native/AccountStandIn.h"
#include "standins/native/AdNetworkStandIn.h"
#include "standins/native/AnalyticsRecorder.h"
#include "standins/native/PhoneStandIn.h"
#include "standins/native/ShareSheetRecorder.h"
#include "standins/native/StandInBridge.h"
#include "standins/net/CloudService.h"
#include "standins/net/RealNameService.h"
#include "standins/net/StandInTransport.h"
#include "standins/net/TimeService.h"
#include "standins/net/VersionService.h"
#include "standins/net/WebService.h"

namespace quorin {

void InstallStandIns() {
    const auto network = std::make_shared<StandInTransport>();
    // One object is bound under two types: callers that ask for the interface reach the same
    // instance on which the handlers below are registered.
    App::Provide<StandInTransport>(network);
    App::Provide<NetworkTransport>(network);
    TimeService::Install(*network);
    WebService::Install(*network);
    CloudService::Install(*network);
    RealNameService::Install(*network);
    VersionService::Install(*network);

    // The bridge follows the same pattern; the installers get it by reference, and App shares its
    // ownership.
    const auto bridge = std::make_shared<StandInBridge>();
    App::Provide<StandInBridge>(bridge);
    App::Provide<NativeBridge>(bridge);
    PhoneStandIn::Install(*bridge);
    AnalyticsRecorder::Install(*bridge);
    AdNetworkStandIn::Install(*bridge);
    AccountStandIn::Install(*bridge);
    ShareSheetRecorder::Install(*bridge);
}

} // namespace quorin
