#include "minigames/vip/MiniGameController.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"

namespace quorin {
namespace {

/// A game in play: started as the VIP room starts it, and past its intro.
void StartArcadeGame(GameDriver& game, const char* id) {
    constexpr double kIntroSeconds = 4.5;
    MiniGameController::Instance().StartGame(
        id, Callback<const MiniGamePlayResultModel&>::Unowned([](const auto&) {}));
    game.Wait(kIntroSeconds);
}

const ScreenSample kArcherSample("Window_ArcherGame",
                                 [](GameDriver& game) { StartArcadeGame(game, "Game1001"); });
const ScreenSample kStickSample("Window_StickGame",
                                [](GameDriver& game) { StartArcadeGame(game, "Game1002"); });
const ScreenSample kJumpingSample("Window_JumpingGame",
                                  [](GameDriver& game) { StartArcadeGame(game, "Game1005"); });
/// The flyer in the air: the intro ends as it would, and a few gentle taps keep it up.
const ScreenSample kFlyingSample("Window_FlyingGame", [](GameDriver& game) {
    constexpr double kIntroSeconds = 4;
    constexpr double kTapEvery = 0.45;
    MiniGameController::Instance().StartGame(
        "Game1004", Callback<const MiniGamePlayResultModel&>::Unowned([](const auto&) {}));
    game.Wait(kIntroSeconds);
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap(Vec2(320, 760));
        game.Wait(kTapEvery);
    }
});

const ScreenSample kFishingSample("Window_FishingGame",
                                  [](GameDriver& game) { StartArcadeGame(game, "Game1003"); });

} // namespace
} // namespace quorin
