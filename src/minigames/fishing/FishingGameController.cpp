/*
 * Ties the fishing model to its window: opening starts play, and closing stops the clock, ends the
 * game and claims the winnings.
 */
#include "minigames/fishing/FishingGameController.h"

#include "core/assets/AssetBundleNames.h"
#include "core/timers/TimerManager.h"
#include "minigames/fishing/Window_FishingGame.h"

namespace quorin {

REGISTER_MINI_GAME(FishingGameController)

FishingGameController::FishingGameController()
    : MiniGameShell(kGameID, WindowName::Window_FishingGame, EnumName(MMCustomResManifest::fishinggame)) {}

void FishingGameController::OnWindowOpened(WindowBase& window) {
    if (const Ref<Window_FishingGame> fishing = Ref<WindowBase>(window).As<Window_FishingGame>())
        fishing->BeginPlay();
}

void FishingGameController::OnWindowClosing() {
    // The timer goes first so that no tick follows the finish. The claim comes after FinishGame,
    // and onPickFish is dropped before the window is reset.
    TimerManager::Instance().Destroy(kTickTimer);
    m_Model.FinishGame();
    TryClaimAwards();
    m_Model.onPickFish = {};
    if (const Ref<Window_FishingGame> fishing = Window().As<Window_FishingGame>())
        fishing->ResetWindow();
}

} // namespace quorin
