#include "minigames/fishing/FishingGameController.h"
#include "core/timers/TimerManager.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class FishingGameControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    void Start() {
        MiniGameController::Instance().StartGame(
            "Game1003",
            {&m_Owner, [this](const MiniGamePlayResultModel& result) { m_Results.push_back(result); }});
        Until("Window_FishingGame");
    }

    static FishingGameController& Fishing() { return FishingGameController::Instance(); }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }
    static bool Ticking() { return TimerManager::Instance().IsRunning(FishingGameController::kTickTimer); }

    Object m_Owner;
    std::vector<MiniGamePlayResultModel> m_Results;
};

TEST_F(FishingGameControllerTest, ClosingMidPlayStopsTheClockPaysOnceAndLetsTheNextPlayStart) {
    Start();
    EXPECT_TRUE(Fishing().IsPlaying()) << "the intro holds the cafe's popups too";
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    ASSERT_TRUE(Fishing().Model().gameIsRunning.Get());
    EXPECT_TRUE(Ticking());

    MiniGameController::Instance().CloseGame("Game1003");
    Wait(0.5);
    EXPECT_FALSE(Ticking()) << "the clock dies with the window";
    EXPECT_FALSE(Fishing().IsOpen());
    EXPECT_FALSE(Fishing().IsPlaying());
    EXPECT_FALSE(IsShown("Window_FishingGame"));
    ASSERT_EQ(m_Results.size(), 1u) << "the pond pays what it had when its window closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1003");
    const float left = Fishing().Model().countdown.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Fishing().Model().countdown.Get(), left) << "nothing runs a closed pond's clock";

    MiniGameController::Instance().CloseGame("Game1003");
    Wait(3);
    EXPECT_EQ(m_Results.size(), 1u) << "a closed game closes nothing";
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel")) << "no delayed call outlives the window";

    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 1);
    EXPECT_TRUE(Fishing().Model().gameIsRunning.Get()) << "the next start is not ignored";
}

TEST_F(FishingGameControllerTest, TheClockRunsOutOnTheResultPanelAndTheClaimPaysOnce) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.5);
    Fishing().Model().countdown.Set(0.2f);
    Until("MiniGameCommonResultPanel", 5);
    EXPECT_FALSE(Fishing().IsPlaying());
    EXPECT_FALSE(Ticking());
    Tap("Claim");
    Wait(0.5);
    ASSERT_EQ(m_Results.size(), 1u);
    EXPECT_TRUE(m_Results.front().isWin) << "every play of the pond counts as a win";
    EXPECT_EQ(m_Results.front().score, 0);
    MiniGameController::Instance().CloseGame("Game1003");
    Wait(0.5);
    EXPECT_EQ(m_Results.size(), 1u) << "claimed once";
}

} // namespace
} // namespace quorin
