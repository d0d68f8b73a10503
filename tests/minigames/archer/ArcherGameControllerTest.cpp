#include "minigames/archer/ArcherGameController.h"
#include "core/timers/TimerManager.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class ArcherGameControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    void Start() {
        MiniGameController::Instance().StartGame(
            "Game1001",
            {&m_Owner, [this](const MiniGamePlayResultModel& result) { m_Results.push_back(result); }});
        Until("Window_ArcherGame");
    }

    static ArcherGameController& Archer() { return ArcherGameController::Instance(); }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }

    Object m_Owner;
    std::vector<MiniGamePlayResultModel> m_Results;
};

TEST_F(ArcherGameControllerTest, ClosingMidPlayPaysOnceAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    EXPECT_TRUE(IsShown("ArcherGame_Player"));
    EXPECT_TRUE(Archer().IsPlaying());

    MiniGameController::Instance().CloseGame("Game1001");
    Wait(0.5);
    EXPECT_FALSE(Archer().GetViewIsVisible());
    EXPECT_FALSE(Archer().IsOpen());
    EXPECT_FALSE(IsShown("Window_ArcherGame"));
    ASSERT_EQ(m_Results.size(), 1u) << "the archer pays what he had when his tower closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1001");

    MiniGameController::Instance().CloseGame("Game1001");
    Wait(3);
    EXPECT_EQ(m_Results.size(), 1u) << "a closed game closes nothing";
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel")) << "no delayed call outlives the window";

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    EXPECT_TRUE(IsShown("ArcherGame_Player")) << "the next start is not ignored";
}

TEST_F(ArcherGameControllerTest, AGameStartedWhileOneIsOpenIsRefused) {
    Start();
    int second = 0;
    MiniGameController::Instance().StartGame(
        "Game1001", {&m_Owner, [&second](const MiniGamePlayResultModel&) { ++second; }});
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    MiniGameController::Instance().CloseGame("Game1001");
    Wait(0.5);
    EXPECT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(second, 0) << "the refused start never calls back";
}

TEST_F(ArcherGameControllerTest, AMissEndsThePlayOnTheResultPanelAndRecordsTheScore) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1.5);
    // The aim starts low, far under the enemy: a tap at once misses.
    Tap(Vec2(320, 760));
    Until("MiniGameCommonResultPanel", 10);
    EXPECT_FALSE(Archer().IsPlaying());
    Tap("Claim");
    Wait(0.5);
    ASSERT_EQ(m_Results.size(), 1u);
    EXPECT_FALSE(m_Results.front().isWin);
    EXPECT_EQ(m_Results.front().score, 0);
    EXPECT_EQ(m_Results.front().lotteryBonus, 1) << "the spin that every play starts with";
    MiniGameController::Instance().CloseGame("Game1001");
    Wait(0.5);
    EXPECT_EQ(m_Results.size(), 1u) << "claimed once";
}

} // namespace
} // namespace quorin
