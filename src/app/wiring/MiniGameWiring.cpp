#include "app/wiring/Wiring.h"
#include "engine/base/App.h"
#include "guide/hints/TutorialHelper.h"
#include "hall/decorations/HallDecController.h"
#include "minigames/archer/ArcherGameController.h"
#include "minigames/dig/HardwareGameController.h"
#include "minigames/fishing/FishingGameController.h"
#include "minigames/flying/FlyingGameController.h"
#include "minigames/jumping/JumpingGameController.h"
#include "minigames/stick/StickGameController.h"
#include "minigames/vip/MiniGameController.h"
#include "minigames/vip/Pop_AddVipGameNum.h"
#include "minigames/vip/Pop_VipRoomRanking.h"
#include "minigames/vip/Pop_VipRoomStartGame.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {
namespace {

class ArcadePlay final : public VipGameState {
    bool IsRunning() const override { return MiniGameController::Instance().isMiniGameRun; }
};

/// From the intro to the result panel's confirm: no popup of the cafe lands on the round or its result.
bool ArcadeRoundRuns() {
    return MiniGameController::Instance().GetIfAnyViewOpening() ||
           HardwareGameController::Instance().IsDigging();
}

/// The result panel's leaderboard comes up over the round.
bool IsArcadePopup(PopName name) {
    return name == PopName::Pop_VipRoomRanking;
}

/// A place on a leaderboard is won by playing: the way there is the way to a play.
void JumpToPlay(const TutorialMissionCfg& mission) {
    TutorialHelper::Jump(ActionConditionTypeEnum::PlayVIPGame, mission);
}

void WireMiniGames() {
    App::Provide<VipGameState>(std::make_shared<ArcadePlay>());
    PopQueueHold::Instance().Add(&ArcadeRoundRuns, &IsArcadePopup);
    MiniGameController& games = MiniGameController::Instance();
    games.Register(ArcherGameController::Instance());
    games.Register(StickGameController::Instance());
    games.Register(JumpingGameController::Instance());
    games.Register(FlyingGameController::Instance());
    games.Register(FishingGameController::Instance());
    for (const ActionConditionTypeEnum rank :
         {ActionConditionTypeEnum::GetVipGameTop, ActionConditionTypeEnum::GetVipGame1002Top,
          ActionConditionTypeEnum::GetVipGame1003Top, ActionConditionTypeEnum::GetVipGameTop5})
        TutorialHelper::AddJump(rank, JumpToPlay);
    WingLinks::Register(WingLink::VipGame,
                        {.open = Callback<>::Unowned([] { Pop_VipRoomStartGame::Open(); })});
    WingLinks::Register(WingLink::VipRanking,
                        {.open = Callback<>::Unowned([] { Pop_VipRoomRanking::Open(); })});
    WingLinks::Register(WingLink::VipGameAddPlays,
                        {.open = Callback<>::Unowned([] { Pop_AddVipGameNum::Open(); })});
    WingLinks::Register(WingLink::HardwareGame,
                        {.open = Callback<>::Unowned([] { HardwareGameController::Instance().OpenView(); })});
}

} // namespace

REGISTER_WIRING(Ports, WireMiniGames)

} // namespace quorin
