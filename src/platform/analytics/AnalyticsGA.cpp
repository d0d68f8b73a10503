/*
 * Passes game events to the native analytics SDK and, for the general ones, on to the registered
 * sinks. The mission and chapter helpers build an id and go through `OnEvent`, so they reach both.
 * Level, page, payment and ad reports go straight to the SDK.
 */
#include "platform/analytics/AnalyticsGA.h"

#include "core/log/Log.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/timers/DelayCallAction.h"
#include "engine/base/App.h"
#include "engine/storage/Preferences.h"

namespace quorin::AnalyticsGA {
namespace {

constexpr std::string_view kSentLevelKey = "talkingdatalevel";
constexpr float kSecondsUntilPaid = 0.1f;

// Owns the sinks, which are called in the order of registration. A sink gets no events sent before
// it was registered.
struct RegisteredSinks {
    std::vector<std::unique_ptr<IAnalytics>> regList;
};

template <class... Args>
void SendToSinks(const Args&... arguments) {
    for (const auto& sink : App::Get<RegisteredSinks>().regList)
        sink->OnEvent(arguments...);
}

// An empty name drops the whole event.
void SendIfNamed(const std::string& eventId, const std::string& key, const std::string& name) {
    if (!name.empty())
        SendToSdk(eventId, {{key, name}});
}

} // namespace

void RegisterAnalytics(std::unique_ptr<IAnalytics> sink) {
    App::Get<RegisteredSinks>().regList.push_back(std::move(sink));
}

void OnEvent(const std::string& eventId) {
    // The SDK gets the event once. A sink is called twice, first with empty parameters and then
    // with the id alone.
    OnEvent(eventId, {});
    SendToSinks(eventId);
}

void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) {
    SendToSdk(actionId, parameters);
    SendToSinks(actionId, parameters);
}

void Event(const std::string& eventId, const std::string& value) {
    // Sinks get this in two forms as well: as a parameter list, then as a plain value.
    OnEvent(eventId, {{"触发条件", value}});
    SendToSinks(eventId, value);
}

void OnBegin(const std::string& missionId) {
    OnEvent("任务开始_" + missionId);
}

void OnCompleted(const std::string& missionId) {
    OnEvent("任务完成_" + missionId);
}

void OnFailed(const std::string& missionId) {
    OnEvent("任务失败_" + missionId);
}

void ChapterCompleted(const std::string& chapterID) {
    // Chapter "3" is sent as "Chapter3_Completed".
    if (!chapterID.empty())
        OnEvent("Chapter" + chapterID + "_Completed");
}

void SendToSdk(const std::string& eventId, const AnalyticsParameters& parameters) {
    // The native method takes one flat list: the id, then each name followed by its value. One
    // parameter therefore makes three arguments.
    NativeArguments arguments{eventId};
    for (const auto& [name, value] : parameters)
        arguments.insert(arguments.end(), {name, value});
    CallNative(NativeClasses::kAnalytics, "onEvent", arguments);
}

void SetLevel(int level) {
    Preferences& preferences = App::Get<Preferences>();
    // With 5 stored, another 5 is dropped and 6 is sent.
    if (preferences.GetInt(kSentLevelKey) >= level) {
        Log::i("当前统计等级小于旧等级,放弃上报");
        return;
    }
    SendToSdk("等级", {{"Level", std::to_string(level)}});
    // Stored only after the send, so if the native call throws, the same level can be sent again.
    preferences.SetInt(kSentLevelKey, level);
}

void SkipGame(const std::string& eventID) {
    SendIfNamed("看广告", "跳过小游戏", eventID);
}

void BuyTip(const std::string& eventID) {
    SendIfNamed("看广告", "购买提示", eventID);
}

void OnEventReward(const std::string& parameter) {
    SendIfNamed("广告统计", "激励广告", parameter);
}

void OnPageBegin(const std::string& pageName) {
    CallNative(NativeClasses::kAnalytics, "onPageBegin", {pageName});
}

void OnPageEnd(const std::string& pageName) {
    CallNative(NativeClasses::kAnalytics, "onPageEnd", {pageName});
}

void OnPay(const std::string& orderId, int amount, const std::string& currencyType, const std::string& itemId,
           int itemCount) {
    CallNative(NativeClasses::kAnalytics, "onPlaceOrder",
               {orderId, std::to_string(amount), currencyType, itemId, std::to_string(itemCount)});
    // The order is placed first, and its success is reported by timer 0.1 seconds later. The
    // lambda holds its own copy of the id, because the caller's string may be gone by then.
    DelayCallAction::Instance().DelayStart(kSecondsUntilPaid, Callback<>::Unowned([orderId] {
                                               CallNative(NativeClasses::kAnalytics, "onOrderPaySucc",
                                                          {orderId, "pay"});
                                           }));
}

} // namespace quorin::AnalyticsGA
