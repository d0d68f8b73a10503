/*
 * Takes the game through loading, pausing, restarting and quitting, and checks what is announced,
 * what survives and what reaches the disk. Listeners write what they hear into one list, so that
 * order and number are compared together. The test of the save cycles reads the saved file instead
 * and waits in real time, because a thread does the writing.
 */
#include "app/manager/GameManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/base/GameRootManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/time/GetServerTime.h"
#include "engine/host/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/profile/UserDataModel.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace quorin {
namespace {

using testing::ElementsAre;

// Being an Object lets the fixture itself stand as the owner of the listeners and callbacks that
// it adds.
class GameManagerTest : public GameTest, public Object {
protected:
    void Hear(std::string what) { m_Heard.push_back(std::move(what)); }

    std::vector<std::string> m_Heard;
};

TEST_F(GameManagerTest, AnnouncesTheGameOnceAfterBundlesAndTrustedTime) {
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, [this] {
        // Checked inside the listener, because both must hold at the moment of the announcement
        // and not just once loading is over.
        EXPECT_TRUE(GameLifecycle::IsGameInied() && GetServerTime::IsGetServerTime());
        Hear("announced");
    });
    LoadGame();
    for (const AssetBundleNames bundle : EnumValues<AssetBundleNames>())
        EXPECT_TRUE(AssetBundleManager::Instance().HasAb(EnumName(bundle)));

    GameManager& manager = GameManager::Instance();
    // The game is initialised by now, so a second run must call back without announcing again. A
    // repeated announcement would show up as a third entry.
    manager.StartRoutine(manager.InitGameComponent({this, [this] { Hear("called back"); }}));
    Step();
    EXPECT_THAT(m_Heard, ElementsAre("announced", "called back"));
}

TEST_F(GameManagerTest, ReportsPauseAndResumeOnlyOnceInitialised) {
    MEventCentre::AddListener(MEventType::OnAppAFK, this,
                              [this](const OnAppAFKArgs& args) { Hear(args.IsLeave ? "left" : "back"); });
    EventCenter::AddEvent(this, "APPPause", [this] { Hear("APPPause"); });
    // This pause comes before the load and must add nothing; the three entries expected below
    // belong to the second one.
    Pause(5);
    LoadGame();
    Pause(5);
    EXPECT_THAT(m_Heard, ElementsAre("left", "APPPause", "back"));
}

TEST_F(GameManagerTest, ARestartLeavesNoSceneNoListenerAndNoGameToEnter) {
    LoadGame();
    // Held across the restart to see that the old scene's node is gone.
    const Ref<Node> coins = GameRootManager::Instance().GetChild("Coins");
    // Added after the first load, so only the second could reach it. The list stays empty if the
    // restart dropped the listener.
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, [this] { Hear("stale listener"); });
    GameManager::Instance().ReStartGame();
    Wait(1.5);
    EXPECT_FALSE(coins);
    EXPECT_FALSE(GameLifecycle::IsGameInied());

    LoadGame();
    EXPECT_TRUE(GameLifecycle::IsGameInied());
    EXPECT_THAT(m_Heard, testing::IsEmpty());
}

TEST_F(GameManagerTest, QuittingWritesPendingSavesAndARestartDiscardsThem) {
    const auto savedName = [] { return GameDataManager::UserDataModel().Name; };
    const auto rename = [](const char* name) {
        GameDataManager::UserDataModel().Name = name;
        GameDataManager::UserDataModel().SaveData();
    };
    LoadGame();
    rename("Kept");
    Away(1);
    LoadGame();
    EXPECT_EQ(savedName(), "Kept");

    GameManager::Instance().ReStartGame();
    // The rename has to fall between the end of the old game and the next load, where a pending
    // save must be discarded.
    ASSERT_TRUE(WaitFor([] { return !GameLifecycle::IsGameInied(); }));
    rename("Dropped");
    LoadGame();
    EXPECT_EQ(savedName(), "Kept");
}

// Out of sight the saves wait a longer cycle, but nothing pending stays behind when the player may look or
// leave: as the window comes back, as it is minimised, and as the game quits.
TEST_F(GameManagerTest, OutOfSightSavesWaitLongerAndAreWrittenOnceThePlayerLooksOrLeaves) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    const auto rename = [](const char* name) {
        GameDataManager::UserDataModel().Name = name;
        GameDataManager::UserDataModel().SaveData();
    };
    const auto written = [] {
        // Read from the file, since the model in memory has the new name at once. Before the first
        // write there is no record, which gives an empty string.
        const auto record = ReadSavedRecord(App::Get<DataFolder>().Persistent() / "UserDataModel");
        return record ? record->At("Name").AsString() : std::string();
    };
    // Only a hang takes a minute; and left to its cycle, out of sight, the thread would write after an hour.
    const auto isWritten = [&](std::string_view name) {
        // Looks every 10 ms and returns as soon as the name is there, so the long limit costs time
        // only on failure.
        for (const auto end = Clock::now() + 60s; written() != name; std::this_thread::sleep_for(10ms)) {
            if (Clock::now() > end)
                return false;
        }
        return true;
    };
    // The cycles lie far apart on purpose: a write that comes within seconds cannot be due to the
    // cycle of an hour.
    GameDataSaveBufferHelper::SetCycles({.inSight = 800ms, .outOfSight = 1h});
    Device& device = App::Get<Device>();
    // Out of sight before the thread starts, it never has a round of the short cycle under way.
    device.SetInSight(false);
    LoadGame();
    rename("Covered");
    // Two rounds of the short cycle; on a slow machine perhaps fewer, which can only let this pass.
    std::this_thread::sleep_for(1600ms);
    EXPECT_NE(written(), "Covered") << "out of sight, the saves wait longer";
    device.SetInSight(true);
    EXPECT_TRUE(isWritten("Covered")) << "back in sight, what is pending is written at once";
    // The window stays in sight here, so no change of sight can prompt this write and only the
    // short cycle is left to do it.
    rename("Seen");
    EXPECT_TRUE(isWritten("Seen")) << "in sight, the saves are written every cycle";

    device.SetInSight(false);
    rename("Minimised");
    Pause(0.5);
    // Compared without polling: the save must be on disk by the time the pause is over. The same
    // holds for quitting below.
    EXPECT_EQ(written(), "Minimised");

    rename("Quit");
    Away(1);
    EXPECT_EQ(written(), "Quit");
}

TEST_F(GameManagerTest, TheStoredNumberIsThePercentageOfSplashAds) {
    // The ends must be exact: 0 never shows one and 100 shows one at every start. For 37,
    // independent draws give 370 of 1000 on average with a standard deviation of about 15, so a
    // tolerance of 60 is close to four deviations and chance seldom fails the test.
    for (const auto& [stored, expected, tolerance] : {std::tuple(0, 0, 0), {37, 370, 60}, {100, 1000, 0}}) {
        App::Get<Preferences>().SetInt("SplashAdNum", stored);
        int shown = 0;
        // A true result adds 1, so the sum is the number of starts that would show one.
        for (int start = 0; start < 1000; ++start)
            shown += GameManager::IsShowSplashAd();
        EXPECT_NEAR(shown, expected, tolerance);
    }
}

} // namespace
} // namespace quorin
