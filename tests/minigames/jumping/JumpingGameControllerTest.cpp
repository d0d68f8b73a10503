#include "minigames/jumping/JumpingGameController.h"
#include "core/timers/TimerManager.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class JumpingGameControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    void Start() {
        MiniGameController::Instance().StartGame(
            "Game1005",
            {&m_Owner, [this](const MiniGamePlayResultModel& result) { m_Results.push_back(result); }});
        Until("Window_JumpingGame");
    }

    static JumpingGameController& Jumping() { return JumpingGameController::Instance(); }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }
    static bool Ticking() { return TimerManager::Instance().IsRunning(JumpingGameController::kTickName); }

    Object m_Owner;
    std::vector<MiniGamePlayResultModel> m_Results;
};

TEST_F(JumpingGameControllerTest, ClosingMidJumpStopsTheTickAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.3);
    EXPECT_TRUE(Jumping().IsPlaying());
    Tap(Vec2(320, 760));
    MiniGameController::Instance().CloseGame("Game1005");
    Wait(0.5);
    EXPECT_FALSE(Jumping().IsOpen());
    EXPECT_FALSE(Ticking()) << "the tick stops with the window";
    EXPECT_FALSE(IsShown("Window_JumpingGame"));
    MiniGameController::Instance().CloseGame("Game1005");
    Wait(2);
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel"));
    EXPECT_TRUE(m_Results.empty());

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.3);
    EXPECT_TRUE(Jumping().Model().isGameRunning.Get()) << "the next start is not ignored";
    EXPECT_EQ(Jumping().Model().AllBoxes().size(), 1u) << "a fresh stack";
    MiniGameController::Instance().CloseGame("Game1005");
    Wait(0.5);
}

TEST_F(JumpingGameControllerTest, AFirstBoxNotJumpedEndsThePlayOnTheResultPanelAtOnce) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds);
    Until("MiniGameCommonResultPanel", 5);
    Wait(0.1);
    EXPECT_FALSE(Ticking());
    Tap("Claim");
    Wait(0.5);
    ASSERT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(m_Results.front().gameID, "Game1005");
    EXPECT_FALSE(m_Results.front().isWin);
    EXPECT_EQ(m_Results.front().score, 0);
    EXPECT_EQ(m_Results.front().lotteryBonus, 1);
    MiniGameController::Instance().CloseGame("Game1005");
    Wait(0.5);
}

} // namespace
} // namespace quorin
