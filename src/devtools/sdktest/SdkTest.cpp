/*
 * Puts the SDK's ads, notification settings and tracking reports behind static handlers, one per
 * button. Init starts MSDK and hooks up the listeners, which all register with one owner object.
 * Answers mostly end in Show, which sets m_Text and logs the same text; handlers that do not reach
 * it leave the previous result on display.
 */
#include "devtools/sdktest/SdkTest.h"

#include "core/device/MSDK.h"
#include "core/events/EventCenter.h"
#include "core/language/ToLanguage.h"
#include "core/native/NativeMessages.h"
#include "core/tools/Tools.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/ConversionTracking.h"

#include <any>

namespace quorin::M_SDK {
namespace {

/// Holds the test screen's listeners on the SDK's event hub.
Object& Listener() {
    // Built on the first call and kept until the process ends, so the address given to the event
    // hub and the notification listener stays valid and is the same at every registration.
    static Object listener;
    return listener;
}

/// Shown on the screen and written to the log, so that every answer can be read back in order.
void Show(std::string_view textID) {
    // The text is stored as an owned string, so the view passed in need not outlive the call.
    Test::m_Text = ToLanguage(textID);
    LogInfo("{0}", Test::m_Text);
}

void ShowRewardClosed() {
    Show("激励视频关闭了");
}

} // namespace

void Test::Init() {
    MSDK::Instance().Init();
    // Init may be called again; this guard keeps ShowRewardClosed from being added to
    // OnRewardClose a second time.
    if (!inited) {
        AdManager::Instance().OnRewardClose.Add(&ShowRewardClosed);
        LogInfo("AppVersionCode:" + Tools::GetAppVersionCode());
        LogInfo("===================== SDK test screen =====================");
    }
    inited = true;
    Show("SDK测试已开始");
    // A tapped notification now reports here, in place of the game's own answer, for the rest of the run.
    App::Get<NativeMessages>().Listen("LocalNotification", "OnClick",
                                      {&Listener(), [](const std::string& id) {
                                           LogInfo("============OnNotificationClick======================:" +
                                                   id);
                                           // Show would pass the whole string through ToLanguage,
                                           // so the text is set directly here: only the fixed part
                                           // is translated and the notification's id is appended
                                           // as it came.
                                           Test::m_Text = ToLanguage("这是点击通知的ID:") + id;
                                       }});
    // A closed reward ad can be reported through this event as well as through AdManager's
    // OnRewardClose; both routes give the same text.
    EventCenter::SetEvent(&Listener(), EventCenterName::RewardClose, [] { ShowRewardClosed(); });
    EventCenter::AddEvent(&Listener(), EventCenterName::PlayVideoName, [](const std::any& name) {
        // The pointer form of any_cast gives null on another type instead of throwing. Only an
        // exact std::string matches: a payload stored as a const char* would log an empty name.
        const std::string* text = std::any_cast<std::string>(&name);
        LogInfo(Format("=========================播放 {0} 广告", text ? *text : std::string()));
    });
}

void Test::Btn_ShowBanner() {
    AdManager::Instance().ShowBannerAd();
    Show("显示底部广告");
}

void Test::Btn_HideBanner() {
    AdManager::Instance().HideBannerAd();
    Show("隐藏底部广告");
}

void Test::ShowWeb(const std::string& url) {
    MSDK::Instance().ShowWeb(url);
}

void Test::Btn_ShowInter() {
    AdManager& ads = AdManager::Instance();
    // With no ad ready, the message goes to the log alone and m_Text does not change.
    if (ads.IsInterAdOk(ADTYPE::A_Auto))
        ads.ShowInterstitialAd(ADTYPE::A_Auto);
    else
        LogInfo("插页广告未准备好");
}

void Test::Btn_ShowCubeAd() {
    AdManager::Instance().ShowClueAd();
}

void Test::Btn_HideCubeAd() {
    AdManager::Instance().HideClueAd();
}

void Test::Btn_ShowRewardAd() {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardAdOk(ADTYPE::A_Auto))
        return;
    // The reward result and the closing text from Init's listeners both write m_Text, so the one
    // that arrives last stays visible; the log keeps both.
    ads.ShowRewardAd(
        [](bool isRewarded) {
            Show(isRewarded ? "服务器配置广告->发放了奖励" : "服务器配置广告->未发放奖励");
        },
        ADTYPE::A_Config);
}

void Test::Btn_VungleRewardAd() {
    AdManager& ads = AdManager::Instance();
    // Without a ready ad the button ends here with no message, so an unchanged m_Text does not
    // mean that an ad was shown.
    if (!ads.IsRewardAdOk(ADTYPE::A_VungleAd))
        return;
    LogInfo("-----ad----");
    ads.ShowRewardAd([](bool isRewarded) { Show(isRewarded ? "发放奖励物品" : "未发放奖励物品"); },
                     ADTYPE::A_VungleAd);
}

void Test::Btn_ShowFeedAd() {
    AdManager::Instance().ShowExpressFeedAd(ADTYPE::A_Auto);
}

void Test::Btn_HideFeedAd() {
    AdManager::Instance().HideExpressFeedAd();
}

void Test::Btn_IsNotificationOpen() {
    // Reads the setting at the moment of the press; after a change in the system settings the
    // button must be pressed again.
    Show(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开");
}

void Test::Btn_OpenNotificationSetting() {
    Tools::OpenNotificationSetting();
}

void Test::Btn_loginEvent() {
    // The tracking buttons do not call Show, so m_Text says nothing about whether a report went
    // out.
    BDTrackAdapter::loginEventByMethod("teacher_login");
}

void Test::Btn_updateLevelEvent() {
    // Raised before it is sent: from the initial 0, the first press reports level 1 and the second
    // level 2. The count lives in memory only and starts over with each run.
    ++level;
    BDTrackAdapter::updateLevelEventWithLevel(level);
}

void Test::Btn_questEvent() {
    BDTrackAdapter::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1, "first_quest");
}

void Test::Btn_checkoutEvent() {
    BDTrackAdapter::checkoutEvent("buy_hp", "hp", "hp_1", 1, 1);
}

void Test::Btn_purchaseEvent() {
    BDTrackAdapter::purchaseEvent("buy_hp", "hp", "hp_1", 1, "watch_ad", 1);
}

void Test::Btn_EventV3() {
    BDTrackAdapter::EventV3("test_eventid", {{"lookvideo1", "testvalue"}});
}

void Test::Btn_GDTActionTrack(int index) {
    namespace Track = GDTActionTrackAdapter;
    // Number 0 calls the adapter's Init, and 1 to 13 send one report each with sample values. The
    // caller chooses the order. A new case also needs kTrackReports raised, since it counts these
    // numbers: 0 to 13 make 14.
    switch (index) {
    case 0:
        return Track::Init();
    case 1:
        return Track::registerEventByMethod("APP");
    case 2:
        return Track::loginEventByMethod("APPLogin");
    case 3:
        return Track::reportBindSocialAccountEventByMethod("QQ");
    case 4:
        return Track::reportFinishQuestActionWithQuestID("1_1001", "Level", "Level1", 2, "第二节点");
    case 5:
        return Track::reportCreateRoleActionWithRole("CreateRole001");
    case 6:
        return Track::reportUpgradeLevelActionWithLevel(1);
    case 7:
        return Track::reportViewContentActionWithContentType("皮肤", "皮肤1号", "P_1001");
    case 8:
        return Track::reportAddingToCartActionWithContentType("皮肤", "皮肤1号", "P_1001", 1);
    case 9:
        return Track::reportCheckoutActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, true, "金币",
                                                          "USD");
    case 10:
        return Track::reportPurchaseActionWithContentType("皮肤", "皮肤1号", "P_1001", 1, "微信", "USD", 1);
    case 11:
        return Track::reportAddPaymentChannelActionWithChannel("支付宝");
    case 12:
        return Track::reportRateActionWithRate(4.5f);
    case 13:
        return Track::reportShareActionWithChannel("QQ");
    default:
        return;
    }
}

} // namespace quorin::M_SDK
