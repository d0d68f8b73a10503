#include "app/manager/GameManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/base/GameRootManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/time/GetServerTime.h"
#include "engine/storage/Preferences.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using testing::ElementsAre;

class GameManagerTest : public GameTest, public Object {
protected:
    void Hear(std::string what) { m_Heard.push_back(std::move(what)); }

    std::vector<std::string> m_Heard;
};

TEST_F(GameManagerTest, AnnouncesTheGameOnceAfterBundlesAndTrustedTime) {
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, [this] {
        EXPECT_TRUE(GameLifecycle::IsGameInied() && GetServerTime::IsGetServerTime());
        Hear("announced");
    });
    LoadGame();
    for (const AssetBundleNames bundle : EnumValues<AssetBundleNames>())
        EXPECT_TRUE(AssetBundleManager::Instance().HasAb(EnumName(bundle)));

    GameManager& manager = GameManager::Instance();
    manager.StartRoutine(manager.InitGameComponent({this, [this] { Hear("called back"); }}));
    Step();
    EXPECT_THAT(m_Heard, ElementsAre("announced", "called back"));
}

TEST_F(GameManagerTest, ReportsPauseAndResumeOnlyOnceInitialised) {
    MEventCentre::AddListener(MEventType::OnAppAFK, this,
                              [this](const OnAppAFKArgs& args) { Hear(args.IsLeave ? "left" : "back"); });
    EventCenter::AddEvent(this, "APPPause", [this] { Hear("APPPause"); });
    Pause(5);
    LoadGame();
    Pause(5);
    EXPECT_THAT(m_Heard, ElementsAre("left", "APPPause", "back"));
}

TEST_F(GameManagerTest, ARestartLeavesNoSceneNoListenerAndNoGameToEnter) {
    LoadGame();
    const Ref<Node> coins = GameRootManager::Instance().GetChild("Coins");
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
    ASSERT_TRUE(WaitFor([] { return !GameLifecycle::IsGameInied(); }));
    rename("Dropped");
    LoadGame();
    EXPECT_EQ(savedName(), "Kept");
}

TEST_F(GameManagerTest, TheStoredNumberIsThePercentageOfSplashAds) {
    for (const auto& [stored, expected, tolerance] : {std::tuple(0, 0, 0), {37, 370, 60}, {100, 1000, 0}}) {
        App::Get<Preferences>().SetInt("SplashAdNum", stored);
        int shown = 0;
        for (int start = 0; start < 1000; ++start)
            shown += GameManager::IsShowSplashAd();
        EXPECT_NEAR(shown, expected, tolerance);
    }
}

} // namespace
} // namespace quorin
