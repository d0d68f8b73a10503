#include "minigames/archer/ArcherGameController.h"
#include "minigames/flying/FlyingGameController.h"
#include "minigames/framework/MiniGameRoundTest.h"
#include "minigames/jumping/JumpingGameController.h"
#include "ui/popups/PopManager.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

struct TappedGame {
    const char* game;
    const char* window;
    bool (*isPlaying)();
    /// Whether the round still waits for a tap: the flyer hovers, the first box waits, no arrow flies.
    bool (*waitsForATap)();
};

class PopupOverARoundTest : public MiniGameRoundTest, public testing::WithParamInterface<TappedGame> {
protected:
    PopupOverARoundTest() : MiniGameRoundTest(GetParam().game, GetParam().window) {}
};

// Once the tap that closed a new guest's card over Cloud Hopper sent the bird off unseen, and it lay on the
// ground before the player had his finger back on the round.
TEST_P(PopupOverARoundTest, TheTapThatClosesAPopupOverTheRoundIsNotTheRounds) {
    Start();
    Wait(MiniGameCommonStartIntro::kIntroSeconds + 0.6);
    ASSERT_TRUE(GetParam().isPlaying());
    ASSERT_TRUE(GetParam().waitsForATap());
    // As a card asked for just before the round comes up in the moment before the round's window is in.
    PopManager::Instance().OpenFirst(PopName::Pop_Settings);
    Play("until Pop_Settings/Close\ntap Pop_Settings/Close\ngone Pop_Settings");
    EXPECT_TRUE(GetParam().waitsForATap()) << "the popup's tap";
    Wait(3);
    EXPECT_TRUE(GetParam().isPlaying());
    EXPECT_FALSE(IsShown("MiniGameCommonResultPanel"));
    Tap(Vec2(320, 760));
    EXPECT_FALSE(GetParam().waitsForATap()) << "the player's own tap on the round";
    Close();
}

INSTANTIATE_TEST_SUITE_P(
    EveryGameThatHearsEveryPress, PopupOverARoundTest,
    testing::Values(
        TappedGame{"Game1004", "Window_FlyingGame",
                   [] { return FlyingGameController::Instance().IsPlaying(); },
                   [] { return FlyingGameController::Instance().Model().Hovering(); }},
        TappedGame{"Game1005", "Window_JumpingGame",
                   [] { return JumpingGameController::Instance().IsPlaying(); },
                   [] { return JumpingGameController::Instance().Model().WaitingForFirstJump(); }},
        TappedGame{"Game1001", "Window_ArcherGame",
                   [] { return ArcherGameController::Instance().IsPlaying(); },
                   [] { return !ArcherGameController::Instance().Model().GetArrow().has_value(); }}),
    [](const testing::TestParamInfo<TappedGame>& info) { return std::string(info.param.window + 7); });

} // namespace
} // namespace quorin
