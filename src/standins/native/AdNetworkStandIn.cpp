/*
 * Plays house adverts and an exit dialog in answer to the game's ad calls on the native bridge. A
 * show call marks an advert as playing and starts it; its closing callback clears the mark and
 * posts the outcome to the game. That mark also makes the readiness calls answer no and keeps the
 * exit dialog from opening over an advert.
 */
#include "standins/native/AdNetworkStandIn.h"

#include "core/events/EventCenter.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"
#include "engine/host/Device.h"
#include "engine/scene/Node.h"
#include "standins/native/StandInBridge.h"
#include "standins/overlays/HouseAdvert.h"
#include "standins/overlays/SystemDialog.h"

namespace quorin {
namespace {

constexpr float kRewardVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;
// Buttons count from 1 in the order of their labels, so 2 is the second label passed to the dialog
// below.
constexpr int kLeaveButton = 2;

void TellGame(const char* method) {
    App::Get<NativeMessages>().Post("NativeCallBack", method);
}

} // namespace

void AdNetworkStandIn::Install(StandInBridge& bridge) {
    using NativeClasses::kChannelAds;
    for (const char* method : {"isRewardVideoReady", "isInterstitialReady"})
        bridge.Define(kChannelAds, method, [](const NativeArguments&) {
            return NativeResult::Of(App::Get<AdNetworkStandIn>().IsReady());
        });

    // The handler looks the object up when it is called, so nothing here holds on to an instance.
    const auto define = [&bridge](const char* method, void (AdNetworkStandIn::*action)()) {
        bridge.DefineAction(kChannelAds, method,
                            [action](const NativeArguments&) { (App::Get<AdNetworkStandIn>().*action)(); });
    };
    define("showRewardVideo", &AdNetworkStandIn::ShowRewardVideo);
    define("showInterteristal", &AdNetworkStandIn::ShowInterstitial);
    define("OnExit", &AdNetworkStandIn::ToggleExitDialog);
}

void AdNetworkStandIn::ShowRewardVideo() {
    // IsReady still says yes for a broken supply, so the failure first shows here. m_IsPlaying
    // stays false, as no advert opens that could clear it.
    if (m_Supply == Supply::Broken) {
        // The native side has no message for a failure.
        EventCenter::SendEvent(EventCenterName::RewardFail);
        return;
    }
    m_IsPlaying = true;
    // Both kinds of advert draw on one counter, so a video, an interstitial and a video get the
    // numbers 0, 1 and 2.
    HouseAdvert::Play({.number = m_ShownCount++,
                       .seconds = App::Get<Settings>().Get("standIns.advertSeconds", kRewardVideoSeconds),
                       .promisesReward = true,
                       .onClosed = {this, &AdNetworkStandIn::OnRewardVideoClosed}});
}

void AdNetworkStandIn::ShowInterstitial() {
    m_IsPlaying = true;
    HouseAdvert::Play({.number = m_ShownCount++,
                       .seconds = kInterstitialSeconds,
                       .onClosed = {this, &AdNetworkStandIn::OnInterstitialClosed}});
}

void AdNetworkStandIn::OnRewardVideoClosed(bool isWatched) {
    // Cleared before the game is told, so that it can ask for the next advert in reply.
    m_IsPlaying = false;
    // A watched video sends the reward and then the close; one left early sends just the close.
    if (isWatched)
        TellGame("RewardCallBack");
    TellGame("RewardClose");
}

void AdNetworkStandIn::OnInterstitialClosed(bool) {
    m_IsPlaying = false;
    TellGame("InterstitialClose");
}

void AdNetworkStandIn::ToggleExitDialog() {
    // m_ExitDialog is not reset here, so the toggle relies on the reference testing false once its
    // dialog is gone.
    if (m_ExitDialog) {
        m_ExitDialog->GetNode().Destroy();
    } else if (!m_IsPlaying) {
        m_ExitDialog = SystemDialog::Show(
            {"离开网吧", "要先歇一会儿吗？进度会自动保存。", "继续营业", "先歇一会"}, [](int button) {
                if (button == kLeaveButton)
                    App::Get<Device>().RequestQuit();
            });
    }
}

} // namespace quorin
