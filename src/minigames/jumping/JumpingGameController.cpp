/*
 * Ties a play to its window: opening the window begins it, and closing it ends the model, the tick
 * and the view.
 */
#include "minigames/jumping/JumpingGameController.h"

#include "core/assets/AssetBundleNames.h"
#include "core/timers/TimerManager.h"
#include "minigames/jumping/Window_JumpingGame.h"

namespace quorin {

REGISTER_MINI_GAME(JumpingGameController)

JumpingGameController::JumpingGameController()
    : MiniGameShell(kGameID, WindowName::Window_JumpingGame, EnumName(MMCustomResManifest::jumpinggame)) {}

void JumpingGameController::OnWindowOpened(WindowBase& window) {
    if (const Ref<Window_JumpingGame> jumping = Ref<WindowBase>(window).As<Window_JumpingGame>())
        jumping->BeginPlay();
}

// Works in mid-play and after the end alike, as FinishGame changes nothing on a play that has
// already ended.
void JumpingGameController::OnWindowClosing() {
    m_Model.FinishGame();
    TimerManager::Instance().Destroy(kTickName);
    if (const Ref<Window_JumpingGame> jumping = Window().As<Window_JumpingGame>())
        jumping->ResetGameView();
}

} // namespace quorin
