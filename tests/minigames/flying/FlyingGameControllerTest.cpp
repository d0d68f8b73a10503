#include "minigames/flying/FlyingGameController.h"
#include "core/timers/TimerManager.h"
#include "minigames/framework/MiniGameCommonStartIntro.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

class FlyingGameControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter\nregulars\nwait 0.5");
    }

    void Start() {
        MiniGameController::Instance().StartGame(
            "Game1004",
            {&m_Owner, [this](const MiniGamePlayResultModel& result) { m_Results.push_back(result); }});
        Until("Window_FlyingGame");
    }

    static FlyingGameController& Flying() { return FlyingGameController::Instance(); }
    static bool IsShown(std::string_view name) { return !Sight::FindShown(name).empty(); }
    static bool Ticking() { return TimerManager::Instance().IsRunning(FlyingGameController::kTickTimer); }

    Object m_Owner;
    std::vector<MiniGamePlayResultModel> m_Results;
};

TEST_F(FlyingGameControllerTest, ClosingMidFlightStopsTheTickPaysOnceAndLetsTheNextPlayStart) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.2);
    ASSERT_TRUE(Flying().IsPlaying());
    EXPECT_TRUE(Ticking());
    EXPECT_TRUE(Flying().Model().gameIsRunning.Get());

    MiniGameController::Instance().CloseGame("Game1004");
    Wait(0.5);
    EXPECT_FALSE(Ticking()) << "the tick dies with the window";
    EXPECT_FALSE(Flying().IsOpen());
    EXPECT_FALSE(Flying().IsPlaying());
    EXPECT_FALSE(IsShown("Window_FlyingGame"));
    ASSERT_EQ(m_Results.size(), 1u) << "the flight pays what it had when its window closes";
    EXPECT_EQ(m_Results.front().gameID, "Game1004");
    const float scrolled = Flying().Model().mapPosFromStart.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), scrolled) << "nothing steps a closed map";

    MiniGameController::Instance().CloseGame("Game1004");
    Wait(3);
    EXPECT_EQ(m_Results.size(), 1u) << "a closed game closes nothing";
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel")) << "no delayed call outlives the window";

    Start();
    EXPECT_TRUE(Flying().IsPlaying())
        << "the next start is not ignored, and its intro holds the cafe's popups";
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.2);
    EXPECT_TRUE(Flying().Model().gameIsRunning.Get());
}

TEST_F(FlyingGameControllerTest, AFlightLeftAloneFallsToTheFloorAndEndsOnTheResultPanel) {
    Start();
    // Nobody taps: the flyer drops from its start to the floor before the first pillar.
    Until("MiniGameCommonResultPanel", MiniGameCommonStartIntro::kIntroSeconds + 5);
    EXPECT_FALSE(Flying().IsPlaying());
    EXPECT_FALSE(Flying().Model().playerIsHitCol.Get()) << "the floor is no pillar";
    const float scrolled = Flying().Model().mapPosFromStart.Get();
    Wait(1);
    EXPECT_FLOAT_EQ(Flying().Model().mapPosFromStart.Get(), scrolled) << "an ended flight's map stands still";
    Tap("Claim");
    Wait(0.5);
    ASSERT_EQ(m_Results.size(), 1u);
    EXPECT_FALSE(m_Results.front().isWin);
    EXPECT_EQ(m_Results.front().score, 0);
    EXPECT_EQ(m_Results.front().lotteryBonus, 1) << "the spin that every play starts with";
    MiniGameController::Instance().CloseGame("Game1004");
    Wait(0.5);
    EXPECT_EQ(m_Results.size(), 1u) << "claimed once";
    EXPECT_FALSE(Ticking());
}

} // namespace
} // namespace quorin
