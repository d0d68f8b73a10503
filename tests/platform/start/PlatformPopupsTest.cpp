/*
 * Plays through the popups and checks met around a launch: naming, settings, notifications,
 * rating, permissions, promotions and updates. Scripts passed to Play tap and type as a player
 * would, and the tests then compare what is on screen with the saved data or with what a fake
 * recorded. The fixture swaps in a browser that only notes pages, and Serve fixes the reply of a
 * network service. Order matters around a relaunch: launch options are set before it, while
 * replies and fakes given to the running game are put in place after it.
 */
#include "Version.h"
#include "core/audio/MAudioManager.h"
#include "core/io/JsonUtil.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "core/net/ServiceUrl.h"
#include "core/tools/Tools.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/draw/DownloadedImage.h"
#include "engine/host/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/compliance/AuthData.h"
#include "platform/permissions/PermissionCallbacks.h"
#include "platform/permissions/Pop_PermissionsRequest.h"
#include "platform/popups/NotificationSwitch.h"
#include "platform/promotion/SelfADRequest.h"
#include "platform/sdk/WebPages.h"
#include "platform/start/UpdateVersionHelper.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "standins/native/StandInBridge.h"
#include "standins/net/StandInTransport.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace quorin {
namespace {

// Keeps the opened pages in order, so a test can compare the whole list and notice an extra page
// as well as a missing one.
struct RecordingBrowser final : Desktop {
    void OpenWebPage(const std::string& url) override { pages.push_back(url); }
    void CopyText(const std::string&) override {}
    void KeepScreenAwake() override {}

    std::vector<std::string> pages;
};

// Only the two flags have an effect. A test sets isOn by hand, while isClaimed changes when the
// game calls ClaimAwards.
struct FakeNotifications final : NotificationSwitch {
    bool AwardsClaimed() const override { return isClaimed; }
    void ClaimAwards() override { isClaimed = true; }
    bool GetIsOpenNotification() const override { return isOn; }
    void TurnToNotificationSetting() override {}
    void SendFakerNotifi() override {}
    void ClearRedPoints() override {}
    void UpdateAllButtonVisible() override {}

    bool isClaimed = false;
    bool isOn = false;
};

class PlatformPopupsTest : public GameTest {
protected:
    PlatformPopupsTest() {
        Options().game.settings.Set("language", "en");
        // The browser goes in through this hook, before the game starts, so that nothing the start
        // itself opens can miss it.
        Options().beforeStart = [this] { App::Provide<Desktop>(m_Browser); };
    }

    static void Serve(std::string_view service, std::string body) {
        App::Get<StandInTransport>().Serve(
            service, [body](const HttpRequest&) { return NetworkReply{.status = 200, .body = body}; });
    }

    // Shared with App and held here too, so that a test can read the recorded pages directly.
    std::shared_ptr<RecordingBrowser> m_Browser = std::make_shared<RecordingBrowser>();
};

TEST_F(PlatformPopupsTest, ANameIsCheckedAndThenReplacedByTheFixedOne) {
    Play("open Pop_SetName\ntap NameField\ntype !\ntap Confirm");
    Sees("cannot contain “!”");
    // A refused name leaves the record untouched, so it is still empty here.
    EXPECT_EQ(GameDataManager::UserDataModel().Name, "");

    // The typed 7 passes the check, yet the name that is stored is the fixed one. The second
    // absence and load make the expectation below read it from the save.
    Play("away 0\nopen Pop_SetName\ntap NameField\ntype 7\ntap Confirm\ngone Pop_SetName\naway 0\nload");
    EXPECT_EQ(GameDataManager::UserDataModel().Name, "DeluxeCafe");
}

TEST_F(PlatformPopupsTest, ABlankIsRefusedInWordsAndEverySignShowsTheStoredName) {
    Play("open Pop_SetName\ntap NameField");
    // A digit alone passes the check, as the test above shows, so here only the space before it
    // can be the cause of the refusal.
    Type(" 7");
    Play("tap Confirm");
    Sees("A name cannot contain a space");

    Play("away 0\nenter\nfurnish 1\ndismiss\nopen Pop_SetName\ntap NameField\ntype 7\ntap Confirm\ngone "
         "Pop_SetName\nwait 1");
    const std::string& name = GameDataManager::UserDataModel().Name;
    // Asserted before the screen is searched, as the search uses whatever text the record holds.
    ASSERT_EQ(name, "DeluxeCafe");
    // The hall's sign, which the street's storefront matches.
    Sees(name);
}

TEST_F(PlatformPopupsTest, TheGivenNameReadsInTheLanguageOfEachLaunch) {
    Play("enter\nfurnish 1\ndismiss\nopen Pop_SetName\ntap NameField\ntype 7\ntap Confirm\ngone Pop_SetName");
    ASSERT_EQ(GameDataManager::UserDataModel().Name, "DeluxeCafe");
    Options().game.settings.Set("language", "zh");
    Play("away 0\nenter\ndismiss\nwait 1");
    Sees("豪华网咖");
    // The record was written in English and only the launch language changed, so the shown name is
    // worked out afresh and not copied from the record.
    EXPECT_FALSE(Sight::ShowsText("DeluxeCafe"));

    // What saves hold: the given name in the language that each was named in, or a name of the player's.
    UserDataModel& player = GameDataManager::UserDataModel();
    // The match is on exact spelling. Deluxe Cafe is recognised with or without its space, while
    // Deluxe Café, one accent away, is taken for the player's own name. An empty name stays empty
    // and is not filled with the given one.
    const std::pair<std::string, std::string> cases[] = {{"DeluxeCafe", "豪华网咖"},
                                                         {"Deluxe Cafe", "豪华网咖"},
                                                         {"LuxusCafé", "豪华网咖"},
                                                         {"Luxus Café", "豪华网咖"},
                                                         {"Deluxe Café", "Deluxe Café"},
                                                         {"豪华网咖", "豪华网咖"},
                                                         {"Pixel", "Pixel"},
                                                         {"", ""}};
    for (const auto& [stored, shown] : cases) {
        player.Name = stored;
        EXPECT_EQ(player.GetShownName(), shown) << stored;
    }
}

TEST_F(PlatformPopupsTest, TheSettingsSwitchSoundOffForGoodAndLeadToTheRating) {
    // The popup is opened a second time after a minute away, so its off state must come from what
    // was kept and not from the popup that was tapped.
    Play("open Pop_Settings\ntap Btn_Audio\naway 60\nopen Pop_Settings\nuntil Btn_Audio/IsOff 1");
    EXPECT_FALSE(MAudioManager::Instance().SoundIsOpen());
    Play("tap Btn_RateUs\nuntil Pop_RateUs 1");
}

TEST_F(PlatformPopupsTest, TheNotificationBonusIsPaidOnceAndOnlyWhenTheyAreOn) {
    LoadGame();
    const auto notifications = std::make_shared<FakeNotifications>();
    App::Provide<NotificationSwitch>(notifications);
    // Measures the difference in coins over one showing of the popup, so the balance at the start
    // does not matter. It waits until the popup has gone before counting again.
    const auto coinsGainedBy = [this](const std::string& steps) {
        const std::int64_t before = GoodsBagUtility::Coin().GetGoodsCount();
        Play("open Pop_OpenNotification\n" + steps + "\ngone Pop_OpenNotification");
        return GoodsBagUtility::Coin().GetGoodsCount() - before;
    };
    notifications->isOn = true;
    // Having notifications on is not enough: closing the popup without tapping the button pays
    // nothing.
    EXPECT_EQ(coinsGainedBy("tap Pop_OpenNotification/Close"), 0);
    notifications->isOn = false;
    // Tapping while they are off pays nothing either, and it must not use up the bonus, which the
    // next round still expects.
    EXPECT_EQ(coinsGainedBy("tap Btn_Enable\npause 1"), 0);
    notifications->isOn = true;
    EXPECT_GT(coinsGainedBy("tap Btn_Enable\npause 1"), 0);
    Play("away 0\nload");
    // The fake has to be provided again after the reload. It is the same object, so isClaimed is
    // as the paid round left it, and no second bonus may follow.
    App::Provide<NotificationSwitch>(notifications);
    EXPECT_EQ(coinsGainedBy("tap Btn_Enable\npause 1"), 0);
}

TEST_F(PlatformPopupsTest, RatingOpensTheChannelsPageAndAComplaintDoesNot) {
    App::Get<Settings>().Set("links.community", "https://example.com/us");
    Play("open Pop_RateUs\ntap Btn_Complain\ntap Btn_Submit\nsees Thanks for your feedback");
    // Checked before the second half, because both halves write to the same list of pages.
    EXPECT_TRUE(m_Browser->pages.empty());
    Play("open Pop_RateUs\ntap Btn_Rate\ngone Pop_RateUs");
    EXPECT_EQ(m_Browser->pages, std::vector<std::string>{"https://example.com/us"});
}

TEST_F(PlatformPopupsTest, ConsentShowsEachKindOnceAndAsksOnlyForWhatItExplains) {
    const std::string read = "android.permission.READ_EXTERNAL_STORAGE";
    const std::string write = "android.permission.WRITE_EXTERNAL_STORAGE";
    std::string requested;
    App::Get<StandInBridge>().DefineAction(NativeClasses::kAppUtils, "requestPermissions",
                                           [&](const NativeArguments& names) { requested = names.at(0); });
    int closings = 0;
    const auto onClosed = Callback<>::Unowned([&closings] { ++closings; });
    // Reading and writing storage share one cell and the unknown name gets none, so three names
    // make a single cell.
    Pop_PermissionsRequest::IfNeedOpen({read, "unknown", write}, onClosed);
    EXPECT_EQ(Until("Pop_PermissionsRequest").GetAllInChildren<Sol_PermissionCell>().size(), 1u);

    Tap("Btn_Refuse");
    EXPECT_FALSE(AuthData::IsAgreement());
    Play("tap Btn_Permissions\ngone Pop_PermissionsRequest");
    // The names go out as one text joined by a comma, in the order given and without the unknown
    // one.
    EXPECT_EQ(requested, read + "," + write);
    Pop_PermissionsRequest::IfNeedOpen({read}, onClosed);
    // One closing comes from the popup. The other is reported inside the second call, since no
    // frame passes between that call and this check: a kind already shown is answered at once.
    EXPECT_EQ(closings, 2);
}

TEST_F(PlatformPopupsTest, AFinalRefusalCountsAsARefusalUnlessSomeoneTellsThemApart) {
    std::vector<std::string> heard;
    const auto record = [&heard](const char* kind) {
        // The brackets are needed: adding the colon to the name first makes a string, whereas two
        // plain character pointers cannot be added.
        return Callback<const std::string&>::Unowned(
            [&heard, kind](const std::string& name) { heard.push_back(kind + (":" + name)); });
    };
    const auto answer = [this](const char* method, const char* permission) {
        App::Get<NativeMessages>().Post(std::string(PermissionCallbacks::kReceiver), method, permission);
        // Posted messages are not handled inside Post, so some time must pass before the listeners
        // are checked.
        Wait(0.1);
    };
    {
        // Lives only in this block. Once it is destroyed, its listeners hear nothing more, which
        // the late message below checks.
        PermissionCallbacks callbacks;
        callbacks.PermissionGranted.Add(record("granted"));
        callbacks.PermissionDenied.Add(record("denied"));
        answer("onPermissionGranted", "camera");
        // Nobody listens for the final refusal yet, so it reaches the denied listener. After the
        // next Add the same message is heard once, as never, and no longer as denied.
        answer("onPermissionDeniedAndDontAskAgain", "storage");
        callbacks.PermissionDeniedAndDontAskAgain.Add(record("never"));
        answer("onPermissionDeniedAndDontAskAgain", "storage");
        answer("onPermissionDenied", "phone");
    }
    answer("onPermissionDenied", "late");
    EXPECT_EQ(heard, (std::vector<std::string>{"granted:camera", "denied:storage", "never:storage",
                                               "denied:phone"}));
}

TEST_F(PlatformPopupsTest, AgreementLinksShowOurOwnPagesAndOnlyWebAddresses) {
    std::vector<std::string> shown;
    App::Get<StandInBridge>().DefineAction(
        NativeClasses::kAppUtils, "ShowWeb",
        [&shown](const NativeArguments& url) { shown.push_back(url.at(0)); });
    // A leading slash means a page on our own service, and an https address goes through as it is.
    // The file, script and bare word addresses are dropped without opening anything.
    for (const char* address :
         {"/privacy", "https://example.com/terms", "file:///etc/passwd", "javascript:alert(1)", "terms"})
        ShowWebPage(address);
    EXPECT_EQ(shown,
              (std::vector<std::string>{ServiceUrl("pages", "/privacy"), "https://example.com/terms"}));
}

TEST_F(PlatformPopupsTest, PromotesOtherAppsOnlyAndOpensOnlyWebAddresses) {
    constexpr char kOnePixelPng[] =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
    Serve("pictures", Tools::Base64Decode(kOnePixelPng));
    AuthData::SaveAuthenticationSuc();
    // Replaces the served promotion, asks for it anew and leaves time for the reply, the picture
    // and the popup.
    const auto promote = [this](const char* packages, const char* url) {
        Serve("promotion", JsonUtil::Write(Value::Map{{"packageName", packages},
                                                      {"DownUrl", url},
                                                      {"ImageUrl", ServiceUrl("pictures", "/app.png")}}));
        SelfADRequest::Init();
        Wait(6);
    };
    // The second package in the list is the game's own, and one such entry is enough to keep the
    // offer away.
    promote("com.other,com.morvane.quorin", "https://example.com/self");
    EXPECT_FALSE(FindTapPoint("Btn_Download"));

    // The file address still gets its popup, and the tap still closes it, but only the https
    // address reaches the browser.
    for (const char* url : {"file:///etc/passwd", "https://example.com/other"}) {
        promote("com.other", url);
        EXPECT_TRUE(Until("Pop_SelfAD").GetInChildren<DownloadedImage>()->HasPicture());
        Play("tap Btn_Download\ngone Pop_SelfAD");
    }
    EXPECT_EQ(m_Browser->pages, std::vector<std::string>{"https://example.com/other"});
}

TEST_F(PlatformPopupsTest, AStartAsksAServedPromotionOnce) {
    const LoopbackServer server([](const HttpRequest&) {
        return NetworkReply{.status = 200,
                            .body = JsonUtil::Write(Value::Map{{"AppName", "Other"},
                                                               {"packageName", "com.other"},
                                                               {"DownUrl", "https://example.com/o"}})};
    });
    // Set before the launch, because the start itself sends the request. It goes to a real local
    // server, which counts what arrives.
    Options().game.settings.Set("hosts", Value::Map{{"promotion", server.Url()}});
    Away(0);
    Until("Pop_SelfAD", 600);
    Play("tap Btn_Download\ngone Pop_SelfAD");
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(m_Browser->pages, std::vector<std::string>{"https://example.com/o"});
}

TEST_F(PlatformPopupsTest, TheVersionReplySetsTheSplashShareAndIsComparedByItsWholePart) {
    Options().game.settings.Set("standIns", Value::Map{{"packageName", "com.morvane.quorin.tt"}});
    struct Case {
        const char* reply;
        int splash;
        bool isNewer;
    };
    // The order of the cases matters, as the splash share lasts from one launch to the next. The
    // unreadable reply keeps the 37 of the case before it, while a readable reply without a share
    // sets 0. The version 100.9 counts as 100, which is not newer, and 999 is ignored when update
    // is false. The one case that opens the popup comes last, so no earlier case can have set the
    // flag it checks.
    for (const Case& test :
         {Case{R"({"update": true, "version": 100.9, "splash": 37})", 37, false}, Case{"not JSON", 37, false},
          Case{R"({"update": false, "version": 999})", 0, false},
          Case{R"({"update": true, "version": 999, "splash": 5})", 5, true}}) {
        Away(0);
        // Served after the launch, and before the wait that lets the reply come in.
        Serve("version", test.reply);
        Wait(0.2);
        UpdateVersionHelper::OpenPopIfNewVersionIsReady();
        EXPECT_EQ(App::Get<Preferences>().GetInt("SplashAdNum"), test.splash) << test.reply;
        EXPECT_EQ(UpdateVersionHelper::HasWatchedUpdateVersionPop(), test.isNewer) << test.reply;
    }
}

TEST_F(PlatformPopupsTest, TheSettingsShowTheBuildsOwnVersionAndTheUpdateCheckReadsItsCode) {
    Play("enter");
    // What `--version` prints, and what the settings popup shows as "version_code".
    EXPECT_EQ(Tools::GetAppVersion(), QUORIN_VERSION);
    EXPECT_EQ(Tools::GetAppVersionCode(), QUORIN_VERSION_CODE);
    // The macro holds text and the update check works with a number, hence the conversion.
    EXPECT_EQ(UpdateVersionHelper::GetMyVersionCode(), std::stoi(QUORIN_VERSION_CODE));
}

} // namespace
} // namespace quorin
