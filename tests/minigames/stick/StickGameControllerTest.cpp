#include "minigames/stick/StickGameController.h"
#include "core/timers/TimerManager.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class StickGameControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    void Start() {
        MiniGameController::Instance().StartGame(
            "Game1002",
            {&m_Owner, [this](const MiniGamePlayResultModel& result) { m_Results.push_back(result); }});
        Until("Window_StickGame");
    }

    static StickGameController& Stick() { return StickGameController::Instance(); }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }
    static bool Ticking() { return TimerManager::Instance().IsRunning(StickGameController::kTickName); }

    Object m_Owner;
    std::vector<MiniGamePlayResultModel> m_Results;
};

TEST_F(StickGameControllerTest, ClosingMidPlayStopsTheTickAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    EXPECT_TRUE(Stick().IsPlaying());
    EXPECT_TRUE(Ticking());
    // A stick on its way down when the window goes: its delayed walk must go with it.
    Hold(Vec2(320, 760), 0.6);

    MiniGameController::Instance().CloseGame("Game1002");
    Wait(0.5);
    EXPECT_FALSE(Stick().IsOpen()) << "the open flag is cleared";
    EXPECT_FALSE(Stick().GetViewIsVisible());
    EXPECT_FALSE(Ticking()) << "the tick stops with the window";
    EXPECT_FALSE(IsShown("Window_StickGame"));

    MiniGameController::Instance().CloseGame("Game1002");
    Wait(3);
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel")) << "no delayed call outlives the window";
    EXPECT_TRUE(m_Results.empty()) << "an unfinished play pays nothing";

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    EXPECT_TRUE(Stick().IsPlaying()) << "the next start is not ignored";
    EXPECT_TRUE(Ticking());
    MiniGameController::Instance().CloseGame("Game1002");
    Wait(0.5);
}

TEST_F(StickGameControllerTest, AShortStickEndsThePlayOnTheResultPanelAndPaysOnce) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    // A tap is one tick's stick, far short of any pillar.
    Hold(Vec2(320, 760), 0.06);
    Until("MiniGameCommonResultPanel", 10);
    EXPECT_FALSE(Ticking());
    Tap("Claim");
    Wait(0.5);
    ASSERT_EQ(m_Results.size(), 1u);
    EXPECT_EQ(m_Results.front().gameID, "Game1002");
    EXPECT_FALSE(m_Results.front().isWin);
    EXPECT_EQ(m_Results.front().score, 0);
    EXPECT_EQ(m_Results.front().lotteryBonus, 1);
    MiniGameController::Instance().CloseGame("Game1002");
    Wait(0.5);
    EXPECT_EQ(m_Results.size(), 1u) << "claimed once";
}

} // namespace
} // namespace quorin
