/*
 * Listens for native messages addressed to "NativeCallBack" and turns the ad ones into events,
 * which the ad manager queues for its own frame step. Relayed ad events carry no text, while the
 * user id is stored and sent along with its event.
 */
#include "platform/ads/NativeCallBack.h"

#include "core/events/EventCenter.h"
#include "core/log/Log.h"
#include "core/native/NativeMessages.h"
#include "engine/base/App.h"
#include "engine/storage/Preferences.h"

namespace quorin::NativeCallBack {
namespace {

void Listen(const char* method, NativeMessages::Receiver receiver) {
    App::Get<NativeMessages>().Listen("NativeCallBack", method, std::move(receiver));
}

void Relay(const char* method, EventCenterName event) {
    // The lambda holds just a copy of the event name, so it depends on no object's lifetime.
    Listen(method,
           NativeMessages::Receiver::Unowned([event](const std::string&) { EventCenter::SendEvent(event); }));
}

void UidCallBack(const std::string& userId) {
    Preferences& preferences = App::Get<Preferences>();
    preferences.SetString("ThirdUID", userId);
    // Saved before the event goes out, so that a listener reading the preference finds the new id.
    preferences.Save();
    EventCenter::SendEvent(EventCenterName::UserInfo, userId);
}

} // namespace

void Create() {
    Relay("InterstitialClose", EventCenterName::InterstitialClose);
    Relay("RewardClose", EventCenterName::RewardClose);
    Relay("RewardCallBack", EventCenterName::RewardComplete);
    Listen("InitCallBack", [](const std::string& text) { Log::i("===InitCallBack:" + text); });
    Listen("AdLog", [](const std::string& text) { Log::i("[NativeLog]" + text); });
    Listen("UidCallBack", &UidCallBack);
}

} // namespace quorin::NativeCallBack
