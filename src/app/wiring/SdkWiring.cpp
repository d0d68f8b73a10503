/*
 * Connects the ad and analytics SDKs to the game through two ports, SdkPartners and
 * ProgressAnalytics, whose adapters hold no state and only forward each call. WireSdks binds both
 * adapters in the Ports phase. RegisterAdNetworks touches the ad SDK itself, so it waits for
 * BeforeScene, when the ports are bound but no scene exists.
 */
#include "app/wiring/Wiring.h"
#include "core/device/MSDK.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/XiaoMiSDK.h"
#include "platform/analytics/AnalyticsGA.h"
#include "platform/analytics/AnalyzeInit.h"
#include "platform/analytics/MStatistics.h"
#include "platform/compliance/Authentication_Flow.h"
#include "save/ProgressAnalytics.h"

namespace quorin {
namespace {

class AdsAndAnalytics final : public SdkPartners {
public:
    void StartAnalytics() override {
        // The flag is false in one case only: the authentication flow is in use and the player has
        // not passed it. With the flow out of use, it is true whatever isAuth() says.
        AnalyzeInit::Init(Authentication_Flow::isAuth() || !Authentication_Flow::IsInUse());
    }
    void StartAds() override { AdManager::Create(); }
    void OnExitGame() override { AdManager::Instance().ExitGame(); }
};

class ReportedProgress final : public ProgressAnalytics {
public:
    void OnEvent(const std::string& actionId, const std::string& key, const std::string& value) override {
        // The port carries one key and value per event, so the parameter list sent on has a single
        // entry.
        AnalyticsGA::OnEvent(actionId, {{key, value}});
    }

    void OnMission_SideQuest_Start(const std::string& missionID, int missionOrder) override {
        MStatistics::OnMission_SideQuest_Start(missionID, missionOrder);
    }

    void OnMission_SideQuest_Complete(const std::string& missionID, int missionOrder) override {
        MStatistics::OnMission_SideQuest_Complete(missionID, missionOrder);
    }
};

void WireSdks() {
    App::Provide<SdkPartners>(std::make_shared<AdsAndAnalytics>());
    App::Provide<ProgressAnalytics>(std::make_shared<ReportedProgress>());
}

void RegisterAdNetworks() {
    XiaoMiSDK::OnBeforeFirstScene();
}

} // namespace

REGISTER_WIRING(Ports, WireSdks)
REGISTER_WIRING(BeforeScene, RegisterAdNetworks)

} // namespace quorin
