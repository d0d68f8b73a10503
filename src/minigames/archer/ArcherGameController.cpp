/*
 * Starts a round when the archer's window has opened and, as it closes, claims the awards, stops
 * the play and clears the tower.
 */
#include "minigames/archer/ArcherGameController.h"

#include "core/assets/AssetBundleNames.h"
#include "minigames/archer/Window_ArcherGame.h"

namespace quorin {

REGISTER_MINI_GAME(ArcherGameController)

ArcherGameController::ArcherGameController()
    : MiniGameShell(kGameID, WindowName::Window_ArcherGame, EnumName(MMCustomResManifest::archergame)) {}

// The model outlives the window, so BeginPlay has to reset it for each opening.
void ArcherGameController::OnWindowOpened(WindowBase& window) {
    if (const Ref<Window_ArcherGame> archer = Ref<WindowBase>(window).As<Window_ArcherGame>())
        archer->BeginPlay();
}

void ArcherGameController::OnWindowClosing() {
    TryClaimAwardsIfNeed();
    m_Model.gameIsRunning.Set(false);
    if (const Ref<Window_ArcherGame> archer = Window().As<Window_ArcherGame>())
        archer->ResetScene();
}

} // namespace quorin
