#include "app/wiring/Wiring.h"
#include "engine/base/App.h"
#include "hall/decorations/HallDecController.h"
#include "minigames/vip/MiniGameController.h"
#include "minigames/vip/Pop_AddVipGameNum.h"
#include "minigames/vip/Pop_VipRoomRanking.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {
namespace {

class ArcadePlay final : public VipGameState {
    bool IsRunning() const override { return MiniGameController::Instance().isMiniGameRun; }
};

// The arcade games themselves are not in yet, so the HUD's play button stays hidden; their leaderboards and
// the advert for more plays need nothing of them.
void WireMiniGames() {
    App::Provide<VipGameState>(std::make_shared<ArcadePlay>());
    WingLinks::Register(WingLink::VipRanking,
                        {.open = Callback<>::Unowned([] { Pop_VipRoomRanking::OpenPop(); })});
    WingLinks::Register(WingLink::VipGameAddPlays,
                        {.open = Callback<>::Unowned([] { Pop_AddVipGameNum::OpenPop(); })});
}

} // namespace

REGISTER_WIRING(Ports, WireMiniGames)

} // namespace quorin
