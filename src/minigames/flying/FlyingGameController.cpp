/*
 * Starts a play when the flying window opens and, when it closes, stops the ticks, claims the
 * awards, ends the play and clears the scene.
 */
#include "minigames/flying/FlyingGameController.h"

#include "core/assets/AssetBundleNames.h"
#include "core/timers/TimerManager.h"
#include "minigames/flying/Window_FlyingGame.h"

namespace quorin {

REGISTER_MINI_GAME(FlyingGameController)

FlyingGameController::FlyingGameController()
    : MiniGameShell(kGameID, WindowName::Window_FlyingGame, EnumName(MMCustomResManifest::flyinggame)) {}

void FlyingGameController::OnWindowOpened(WindowBase& window) {
    if (const Ref<Window_FlyingGame> flying = Ref<WindowBase>(window).As<Window_FlyingGame>())
        flying->BeginPlay();
}

void FlyingGameController::OnWindowClosing() {
    TimerManager::Instance().Destroy(kTickTimer);
    TryClaimAwardsIfNeed();
    // Returns at once if the play has already ended, so a win is not turned into a loss.
    m_Model.FinishGame(false);
    if (const Ref<Window_FlyingGame> flying = Window().As<Window_FlyingGame>())
        flying->ResetScene();
}

} // namespace quorin
