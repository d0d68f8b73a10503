/*
 * Signs players in from the title and from inside the game, and follows what the account is then
 * used for. A tap on a button asks the native side, the answer comes back as a posted message, the
 * cloud is checked, and only then does the title window go. The tests break this chain at
 * different points, with bad answers, silence or no network, and check that the player can go on
 * from there. The last test needs no game, as it compares backup stamps alone.
 */
#include "core/lifecycle/GameLifecycle.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "core/tools/Tools.h"
#include "engine/storage/Preferences.h"
#include "platform/account/AppAuth.h"
#include "platform/account/BackupStamp.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/EnterGame.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "standins/native/StandInBridge.h"
#include "standins/net/StandInTransport.h"
#include "support/GameTest.h"

namespace quorin {
namespace {

class SignInTest : public GameTest {
protected:
    /// Launches afresh in a channel, and waits until the title takes taps.
    void ShowTitle(const char* channel) {
        Options().game.settings.Set("language", "en");
        Options().game.settings.Set("channel", channel);
        Away(0);
        // Marked after the launch and before the wait, so that the opening story does not keep the
        // title from appearing.
        FirstPlotPlayer::MarkWatched();
        Until("Btn_EnterGame");
        Wait(0.5);
    }

    // Lists the buttons that can be tapped right now, in the fixed order of the loop and parted by
    // single spaces, such as "WeChat Guest". The order on screen plays no part.
    std::string OfferedButtons() const {
        std::string offered;
        for (const std::string name : {"Apple", "WeChat", "ThirdParty", "Guest"})
            if (FindTapPoint("Btn_" + name))
                offered += offered.empty() ? name : " " + name;
        return offered;
    }

    void LetProviderAnswer(const std::string& answer) {
        App::Get<NativeMessages>().Post("WeChatAppAdapter", "NativeLoginCallBack", answer);
        Wait(0.1);
    }
};

TEST_F(SignInTest, EachChannelOffersItsOwnWaysIn) {
    for (const auto& [channel, buttons] :
         {std::pair{"MMY", "Guest"}, {"M233", "WeChat Guest"}, {"Oppo", "ThirdParty"}}) {
        ShowTitle(channel);
        EXPECT_EQ(OfferedButtons(), buttons) << channel;
    }
}

TEST_F(SignInTest, TheTitleLinksShowOurOwnAgreementPages) {
    ShowTitle("MMY");
    Play("tap Btn_Terms\nsees User Agreement\ntap First\ngone SystemDialog");
    Play("tap Btn_Privacy\nsees Privacy Policy\ntap First\ngone SystemDialog");
}

TEST_F(SignInTest, ATapBesideTheButtonsLetsNoNewPlayerIn) {
    ShowTitle("MMY");
    Tap(Vec2(320, 500));
    Wait(3);
    EXPECT_FALSE(GameLifecycle::IsGameInied());
}

TEST_F(SignInTest, SkippingTheComicStillLeadsToTheCardAndQuittingThereRepeatsTheStory) {
    Play("until Btn_Skip\ntap Btn_Skip\nuntil Foil\ngone Comic\naway 60\nuntil Btn_Skip");
    // The player left at the card, before its end. Skipping the comic alone must not mark the
    // story as watched, or the next launch would pass it by.
    EXPECT_FALSE(FirstPlotPlayer::HasWatch());
}

TEST_F(SignInTest, AnAccountIsRememberedButNotInTheClear) {
    ShowTitle("M233");
    Tap("Btn_WeChat");
    Gone("Window_Start");
    EXPECT_TRUE(GameDataManager::HasCheckCloudData());

    Away(60);
    const std::string id = Tools::md5("local-player");
    EXPECT_EQ(AppAuth::Instance().UnionID(), id);
    // The id can be read through AppAuth after the relaunch, but searching the raw preference for
    // it finds nothing.
    EXPECT_EQ(App::Get<Preferences>().GetString("AppAuth").find(id), std::string::npos);
    // From here on any request to the provider fails the test, so entering the game has to work
    // with the remembered account.
    App::Get<StandInBridge>().DefineAction(NativeClasses::kWeChat, "weChatLogin",
                                           [](const NativeArguments&) { ADD_FAILURE() << "asked again"; });
    EnterGame(*this);
}

TEST_F(SignInTest, ADamagedStoredUserIsNobody) {
    // Text that cannot be deciphered has to read as no user at all, so that the launch goes on as
    // for a new player.
    App::Get<Preferences>().SetString("AppAuth", "not cipher text");
    Away(0);
    EXPECT_FALSE(AppAuth::Instance().GetCurrentUser());
}

TEST_F(SignInTest, AnUnreadableAnswerFailsAndFreesTheButtons) {
    ShowTitle("M233");
    // The provider is made silent first, so that the only answers are those posted in the loop:
    // nothing, cut-off JSON, and an id that is absent, empty or null.
    App::Get<StandInBridge>().DefineAnswer(NativeClasses::kWeChat, "weChatLogin", {});
    for (const char* answer : {"", "{", "{}", R"({"unionid": ""})", R"({"unionid": null})"}) {
        Tap("Btn_WeChat");
        LetProviderAnswer(answer);
        Sees("Could not sign in: -1");
        EXPECT_FALSE(AppAuth::Instance().GetCurrentUser()) << answer;
        Wait(4);
    }
    // Five failed attempts lie behind this tap, and the other button must still work.
    Tap("Btn_Guest");
    Gone("Window_Start");
}

TEST_F(SignInTest, ASecondTapWaitsForTheFirstSignInButNotForever) {
    ShowTitle("M233");
    int asked = 0;
    // Counts the requests and never answers, which leaves the first sign-in pending.
    App::Get<StandInBridge>().DefineAction(NativeClasses::kWeChat, "weChatLogin",
                                           [&asked](const NativeArguments&) { ++asked; });
    Tap("Btn_WeChat");
    Wait(1);
    Tap("Btn_WeChat");
    EXPECT_EQ(asked, 1);
    // The provider may never answer, so after a while the button is free again.
    Wait(2.5);
    // The waits add up to 3.5 seconds since the first tap. The tap after 1 second was swallowed,
    // and this one asks again.
    Tap("Btn_WeChat");
    EXPECT_EQ(asked, 2);
}

TEST_F(SignInTest, AStoreAccountSignsInByItself) {
    ShowTitle("Oppo");
    Tap("Btn_ThirdParty");
    Gone("Window_Start");
    EXPECT_EQ(AppAuth::Instance().GetCurrentUser()->LoginType, AuthType::ThirdParty);
}

TEST_F(SignInTest, ASilentStoreFailsAfterHalfAMinuteButMayStillAnswer) {
    // An empty account keeps the store from answering. It must be set before ShowTitle, which
    // launches the game.
    Options().game.settings.Set("standIns", Value::Map{{"account", ""}});
    ShowTitle("Oppo");
    Tap("Btn_ThirdParty");
    Wait(30);
    Sees("Could not sign in: -1");
    // The failure shown above does not end the matter: an answer that comes after it still signs
    // the player in.
    App::Get<NativeMessages>().Post("NativeCallBack", "UidCallBack", "late");
    Gone("Window_Start");
}

TEST_F(SignInTest, TheTitleWaitsUntilTheCloudHasAnswered) {
    ShowTitle("M233");
    Allow("No time source has answered");
    App::Get<StandInTransport>().SetOffline(true);
    Tap("Btn_WeChat");
    Until("Pop_GetCloudDataFail");
    Tap("Btn_Retry");
    Until("Pop_GetCloudDataFail");
    // Neither flag may be set while the cloud is unreachable, since the player would otherwise
    // start a game without knowing of a save stored there.
    EXPECT_FALSE(GameDataManager::HasCheckCloudData());
    EXPECT_FALSE(GameLifecycle::IsGameInied());

    App::Get<StandInTransport>().SetOffline(false);
    // Retrying goes on with the same sign-in, so the provider's button need not be tapped again.
    Tap("Btn_Retry");
    Gone("Window_Start");
}

TEST_F(SignInTest, AGuestSignsInAndBacksUpOnceADay) {
    ShowTitle("M233");
    Play("load\nopen Pop_Login\ntap Pop_Login/Body/Providers/Btn_WeChat\nuntil Pop_BackupCloudData");
    Sees("No backup yet");

    Allow("No time source has answered");
    App::Get<StandInTransport>().SetOffline(true);
    Tap("Btn_Backup");
    Until("Btn_Backup", 600);
    // The failed attempt brings the button back and leaves no stamp, so it does not use up the
    // day's backup.
    EXPECT_EQ(GameDataManager::UserDataModel().beginBackupInfo, "");

    App::Get<StandInTransport>().SetOffline(false);
    Tap("Btn_Backup");
    Until("DoneToday", 600);
    EXPECT_FALSE(FindTapPoint("Btn_Backup"));
    // 86400 seconds are one full day, after which the button returns while the last backup is
    // still shown.
    Play("away 86400\nopen Pop_BackupCloudData\nuntil Btn_Backup 1\nuntil LastBackup/Crown 1");
}

TEST_F(SignInTest, FlagsReadOnTheTitleGiveWayToThoseOfARestoredSave) {
    ShowTitle("M233");
    GameDataManager::TempUserData().Set("Flag", "from the cloud");
    Play("load\nopen Pop_Login\ntap Providers/Btn_WeChat\nuntil Btn_Backup\ntap Btn_Backup\nuntil DoneToday "
         "600");
    GameDataManager::TempUserData().Set("Flag", "local");
    // Forgetting that the cloud was checked makes the next launch check it again, and so meet the
    // save backed up above.
    App::Get<Preferences>().DeleteKey("CheckCloudData");

    Away(60);
    Until("EnterText");
    Play("wait 0.5\ntap Btn_EnterGame\ngone Window_Start 600");
    // Setting another flag writes the flags after the restore. If those read on the title were
    // still held in memory, "local" would now replace the restored value.
    GameDataManager::TempUserData().Set("Other", "1");
    Away(60);
    EXPECT_EQ(GameDataManager::TempUserData().Get("Flag"), "from the cloud");
}

TEST(BackupStampTest, TheLaterStampCountsAndATieKeepsTheBeginning) {
    // Gives the chosen stamp as text, or "none" where neither side holds a usable one. A stamp has
    // two parts, so "1:2:3" counts as no stamp.
    const auto latest = [](const char* begun, const char* succeeded) {
        const auto stamp = BackupStamp::Latest(begun, succeeded);
        return stamp ? stamp->ToString() : "none";
    };
    EXPECT_EQ(latest("", ""), "none");
    EXPECT_EQ(latest("1:2:3", ""), "none");
    EXPECT_EQ(latest("", "90:2"), "90:2");
    // The first parts are compared as numbers: 100 is later than 90, although as text "90" would
    // sort after "100".
    EXPECT_EQ(latest("90:1", "100:2"), "100:2");
    EXPECT_EQ(latest("100:1", "90:2"), "100:1");
    EXPECT_EQ(latest("90:1", "90:2"), "90:1");
}

} // namespace
} // namespace quorin
