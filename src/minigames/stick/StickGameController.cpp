#include "minigames/stick/StickGameController.h"

#include "core/assets/AssetBundleNames.h"
#include "core/timers/TimerManager.h"
#include "minigames/stick/Window_StickGame.h"

namespace quorin {

REGISTER_MINI_GAME(StickGameController)

StickGameController::StickGameController()
    : MiniGameShell(kGameID, WindowName::Window_StickGame, EnumName(MMCustomResManifest::stickgame)) {}

void StickGameController::TryClaimAwards() {
    if (m_Model.isGameRunning.Get())
        return;
    Claim(m_Model);
}

void StickGameController::OnWindowOpened(WindowBase& window) {
    if (const Ref<Window_StickGame> stick = Ref<WindowBase>(window).As<Window_StickGame>())
        stick->BeginPlay();
}

void StickGameController::OnWindowClosing() {
    // Closed in the middle of a play: the tick stops with it, and nothing is paid for the unfinished play.
    m_Model.isGameRunning.Set(false);
    TimerManager::Instance().Destroy(kTickName);
    if (const Ref<Window_StickGame> stick = Window().As<Window_StickGame>())
        stick->ResetScene();
}

} // namespace quorin
