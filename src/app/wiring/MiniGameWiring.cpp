#include "app/wiring/Wiring.h"
#include "core/events/EventArgs.h"
#include "engine/base/App.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/missions/ActionCounting.h"
#include "hall/decorations/HallDecController.h"
#include "minigames/dig/HardwareGameController.h"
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

/// A place at or above `worstRank` on the leaderboard of one game.
void WatchVipGameRank(const ActionCounting& count, int worstRank, std::string game) {
    count.CountEachIf<OnVipGameTopArgs>(
        MEventType::VipGameRankingTop, [worstRank, game = std::move(game)](const auto& result) {
            return result.id == game && result.rank >= 1 && result.rank <= worstRank;
        });
}

/// The game that the row names, which only achievements and daily missions can.
std::string GameOfRow(const ActionCounting& count) {
    return count.HasTwoValues() ? count.Target() : "";
}

REGISTER_MISSION_COUNT(PlayVIPGame,
                       [](const ActionCounting& count) { count.CountEach(MEventType::OnVipRoomPlayGame); })
REGISTER_MISSION_COUNT(GetVipGameTop,
                       [](const ActionCounting& count) { WatchVipGameRank(count, 1, GameOfRow(count)); })
REGISTER_MISSION_COUNT(GetVipGameTop5,
                       [](const ActionCounting& count) { WatchVipGameRank(count, 5, GameOfRow(count)); })
// These two name their game themselves, whatever the row's target says.
REGISTER_MISSION_COUNT(GetVipGame1002Top,
                       [](const ActionCounting& count) { WatchVipGameRank(count, 1, "Game1002"); })
REGISTER_MISSION_COUNT(GetVipGame1003Top,
                       [](const ActionCounting& count) { WatchVipGameRank(count, 1, "Game1003"); })
REGISTER_MISSION_COUNT(PlayHardwareGame, [](const ActionCounting& count) {
    count.CountEach(MEventType::OnPlayHardwareGame_NoArgs);
})

void WireMiniGames() {
    App::Provide<VipGameState>(std::make_shared<ArcadePlay>());
    PopQueueHold::Instance().Add(&ArcadeRoundRuns, &IsArcadePopup);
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
