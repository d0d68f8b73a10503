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

} // namespace
} // namespace quorin
