#include "core/lifecycle/GameLifecycle.h"
#include "core/net/Url.h"
#include "core/tools/Tools.h"
#include "engine/data/Settings.h"
#include "engine/host/Device.h"
#include "engine/storage/DataFolder.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/EnterGame.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "standins/native/AnalyticsRecorder.h"
#include "standins/net/RealNameService.h"
#include "standins/net/StandInTransport.h"
#include "standins/net/WebService.h"
#include "support/GameTest.h"

#include "support/LoopbackServer.h"
#include <gmock/gmock.h>

#include <fstream>
#include <list>

namespace quorin {
namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "Zhao Mingyue";
constexpr char kAdult[] = "110105199003071239";
constexpr char kMinor[] = "110105201506123459";

// Local times in the game's default zone, eight hours ahead of UTC.
constexpr std::int64_t kFriday2030 = 1'798'201'800;
constexpr std::int64_t kFriday1959 = 1'798'199'940;
constexpr std::int64_t kFriday2100 = 1'798'203'600;
constexpr std::int64_t kTuesday2030 = 1'797'942'600;
/// The national day, a holiday on a Thursday.
constexpr std::int64_t kHolidayThursday2030 = 1'790'857'800;

/// The store channel that asks for a legal name and applies the minors' rule itself.
class ComplianceTest : public GameTest {
protected:
    ComplianceTest() {
        Options().game.settings.Set("language", "en");
        Options().game.settings.Set("channel", "GooglePlay");
    }

    /// A first launch on a phone of its own, at a given time.
    void LaunchNewPhoneAt(std::int64_t now) {
        Quit();
        m_Phones.emplace_back();
        Options().game.dataFolder = m_Phones.back().Persistent() / "quorin";
        Options().now = now;
        Launch();
        FirstPlotPlayer::MarkWatched();
    }

    void EnterIdentity(const std::string& name, const std::string& idNumber) {
        Until("Pop_Authentication");
        Tap("Inpt_Name");
        Type(name);
        Tap("Inpt_IDnumber");
        Type(idNumber);
        Tap("Btn_IDcheck");
        // The check may go over a real network.
        Gone("Pop_Authentication", 600);
    }

    /// Every file below the data folder, the log of the run included.
    static std::string AllWrittenBytes() {
        std::string bytes;
        for (const auto& entry : fs::recursive_directory_iterator(App::Get<DataFolder>().Persistent()))
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                bytes.append(std::istreambuf_iterator<char>(file), {});
            }
        return bytes;
    }

    std::list<DataFolder> m_Phones;
};

TEST_F(ComplianceTest, AnAdultIsAdmittedAndAMinorOnlyInTheAllowedHour) {
    struct Case {
        const char* idNumber;
        std::int64_t now;
        bool isAdmitted;
    };
    for (const Case& test : {Case{kAdult, kFriday1959, true},
                             {kAdult, kTuesday2030, true},
                             {kMinor, kFriday2030, true},
                             {kMinor, kHolidayThursday2030, true},
                             {kMinor, kFriday1959, false},
                             {kMinor, kFriday2100, false},
                             {kMinor, kTuesday2030, false}}) {
        SCOPED_TRACE(testing::Message() << test.idNumber << " at " << test.now);
        LaunchNewPhoneAt(test.now);
        EnterIdentity(kName, test.idNumber);
        EXPECT_TRUE(Authentication_Flow::isAuth());
        if (test.isAdmitted) {
            Wait(1);
            EXPECT_FALSE(FindTapPoint("Pop_NonageTip/Panel"));
            EnterGame(*this);
        } else {
            Until("Pop_NonageTip");
            // The notice's mask keeps the title out of reach.
            Wait(3);
            EXPECT_FALSE(FindTapPoint("Btn_Guest"));
            EXPECT_THROW(Tap("Pop_NonageTip/Panel/Body/Btn_Know"), PlayFailure);
            EXPECT_TRUE(App::Get<Device>().IsQuitRequested());
        }
    }
}

TEST_F(ComplianceTest, TheEntryStaysOpenThroughEveryFailedCheck) {
    struct Case {
        const char* why;
        const char* idNumber;
        /// Answers "still checking" this often, then the result.
        int pendingAnswers;
        bool isOffline;
        const char* told;
    };
    for (const Case& test : {Case{"no network", kAdult, 1, true, "Code:-1"},
                             {"a wrong check digit", "110105199003071230", 1, false, "Code:0"},
                             {"a check that never settles", kAdult, 11, false, "Please check your name"}}) {
        SCOPED_TRACE(test.why);
        Options().game.settings.Set(
            "standIns", Value::Map{{"realName", Value::Map{{"pendingAnswers", test.pendingAnswers}}}});
        LaunchNewPhoneAt(kTuesday2030);
        Allow("No time source has answered");
        App::Get<StandInTransport>().SetOffline(test.isOffline);
        Until("Pop_Authentication");
        Tap("Inpt_Name");
        Type(kName);
        Tap("Inpt_IDnumber");
        Type(test.idNumber);
        Tap("Btn_IDcheck");
        EXPECT_TRUE(WaitFor([&] { return Sight::ShowsText(test.told); }, 8));
        EXPECT_FALSE(Authentication_Flow::isAuth());
        Until("Pop_Authentication");
    }

    // The tenth query is the last that may still bring the result.
    Options().game.settings.Set("standIns", Value::Map{{"realName", Value::Map{{"pendingAnswers", 10}}}});
    LaunchNewPhoneAt(kTuesday2030);
    EnterIdentity(kName, kAdult);
    EXPECT_TRUE(Authentication_Flow::isAuth());
}

TEST_F(ComplianceTest, TheRealClientIsVerifiedOverHttpWithoutTellingTheNameInTheClear) {
    const LoopbackServer server([](const HttpRequest& request) {
        return request.url.find("/api/") != std::string::npos ? WebService::Answer(request)
                                                              : App::Get<RealNameService>().Answer(request);
    });
    Value::Map hosts;
    for (const char* service : {"realname-check", "realname-query", "web"})
        hosts.emplace_back(service, server.Url());
    Options().game.settings.Set("hosts", std::move(hosts));
    LaunchNewPhoneAt(kFriday2030);
    EnterIdentity(kName, kMinor);
    EXPECT_TRUE(Authentication_Flow::isAuth());
    EnterGame(*this);
    Quit();

    std::vector<std::string> asked;
    for (const HttpRequest& request : server.Requests()) {
        asked.push_back(SplitUrl(request.url).path);
        EXPECT_EQ(request.body.find(kName), std::string::npos);
        EXPECT_EQ(request.body.find(kMinor), std::string::npos);
    }
    // The setting and the check go out together, so either may arrive first.
    EXPECT_THAT(asked, testing::UnorderedElementsAre(
                           "/api/get_authentication_setting.php", "/idcard/authentication/check",
                           "/idcard/authentication/query", "/api/getHolidayDate.php"));
}

TEST_F(ComplianceTest, AListedTesterIsLetThroughAtAnyHourButOnlyOnHisOwnIdentity) {
    constexpr char kOtherMinor[] = "110105201506124435";
    const Value tester = Value::Map{{"name", kName}, {"idNumber", kMinor}};
    Options().game.settings.Set("realNameTesters",
                                Value::Map{{"authenticationWhiteList", Value::List{tester}}});
    for (const auto& [name, idNumber, isAdmitted] :
         {std::tuple{kName, kMinor, true}, {"Someone Else", kMinor, false}, {kName, kOtherMinor, false}}) {
        SCOPED_TRACE(testing::Message() << name << " " << idNumber);
        LaunchNewPhoneAt(kFriday1959);
        EnterIdentity(name, idNumber);
        if (isAdmitted) {
            EnterGame(*this);
            // He stays exempt when he comes back to the game at a forbidden hour.
            Pause(3 * 3600);
            EXPECT_FALSE(FindTapPoint("Pop_NonageTip/Panel"));
        } else {
            Until("Pop_NonageTip");
        }
    }
}

TEST_F(ComplianceTest, AMinorWhoseHourRunsOutMeetsTheNoticeOnReturning) {
    LaunchNewPhoneAt(kFriday2030);
    EnterIdentity(kName, kMinor);
    EnterGame(*this);
    Pause(20 * 60);
    EXPECT_FALSE(FindTapPoint("Pop_NonageTip/Panel"));
    Pause(15 * 60);
    Until("Pop_NonageTip");
    Pause(1);
    EXPECT_EQ(Sight::FindShown("Pop_NonageTip").size(), 1u);

    // The next start, before the hour of the next day, stops at the notice as well.
    Quit();
    Options().now = kFriday1959 + 24 * 3600;
    Launch();
    Until("Pop_NonageTip");
}

TEST_F(ComplianceTest, ACalendarThatCouldNotBeFetchedBarsAMinorForTheRestOfTheDay) {
    LaunchNewPhoneAt(kFriday2030);
    App::Get<StandInTransport>().Serve("web", [](const HttpRequest& request) {
        return request.url.find("getHolidayDate") == std::string::npos ? WebService::Answer(request)
                                                                       : NetworkReply{.status = 502};
    });
    EnterIdentity(kName, kMinor);
    Until("Pop_NonageTip");

    // The calendar is back ten minutes later, but the failure still counts for today.
    Quit();
    Options().now = kFriday2030 + 10 * 60;
    Launch();
    Until("Pop_NonageTip");

    Quit();
    Options().now = kFriday2030 + 24 * 3600;
    Launch();
    FirstPlotPlayer::MarkWatched();
    EnterGame(*this);
}

TEST_F(ComplianceTest, AnIdentityOnRecordIsOfferedHalfHiddenOnANewInstall) {
    // The phone keeps its tracking id, and the cloud the identity filed under it.
    const DataFolder cloud;
    Options().game.settings.Set("standIns", Value::Map{{"store", cloud.Persistent().string()}});
    LaunchNewPhoneAt(kTuesday2030);
    EnterIdentity(kName, kAdult);
    Wait(1);

    // Declining it asks for a name again.
    LaunchNewPhoneAt(kTuesday2030);
    Until("Pop_AlreadyRegister");
    Sees("Z***********");
    Sees("1101**************");
    Tap("Btn_Cancel");
    Until("Pop_Authentication");
    EXPECT_FALSE(Authentication_Flow::isAuth());

    LaunchNewPhoneAt(kTuesday2030);
    Until("Pop_AlreadyRegister");
    Tap("Btn_Know");
    Gone("Pop_AlreadyRegister");
    EXPECT_TRUE(Authentication_Flow::isAuth());
    EXPECT_EQ(AuthData::GetIDNumber(), kAdult);
    EnterGame(*this);
}

TEST_F(ComplianceTest, AnalyticsStartAtOnceInChannelsThatVouchForTheirPlayers) {
    // The default channel never runs the check; the other trusts its store's.
    for (const char* channel : {"MMY", "M233"}) {
        Options().game.settings.Set("channel", channel);
        LaunchNewPhoneAt(kTuesday2030);
        EXPECT_TRUE(WaitFor([] { return !App::Get<AnalyticsRecorder>().Channel().empty(); }, 5)) << channel;
    }
}

TEST_F(ComplianceTest, NoNameOrIdNumberIsWrittenInTheClear) {
    LaunchNewPhoneAt(kTuesday2030);
    EnterIdentity(kName, kAdult);
    EnterGame(*this);
    EXPECT_EQ(AuthData::GetName(), kName);
    EXPECT_EQ(AuthData::GetIDNumber(), kAdult);
    const std::string secretKey = App::Get<Settings>().Get<std::string>("standIns.realName.secretKey");

    Quit();
    Launch();
    const std::string written = AllWrittenBytes();
    // The number's digest is nearly as telling: there are few numbers to try.
    for (const std::string& secret :
         {std::string(kName), std::string(kAdult), Tools::md5(kAdult), secretKey}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
        for (const RecordedLog::Line& line : m_Log->Lines())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

} // namespace
} // namespace quorin
