#include "app/wiring/Wiring.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBAModel.h"
#include "hall/floor/DropAwardNode.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/root/UIManager.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {
namespace {

class MatchOnScreen final : public MobaMatchState {
    bool IsPlaying() const override { return MOBAController::Instance().IsPlaying(); }
};

bool MatchFillsTheScreen() {
    return MOBAController::Instance().HoldsTheHall();
}

void OpenLadder() {
    if (App::Get<Assets>().FindTemplate(EnumName(PopName::Pop_MOBALadder)))
        PopManager::Instance().Open(PopName::Pop_MOBALadder);
    else
        UIManager::ShowMessageCenter("Msg_MOBALadder_Soon");
}

// The hall's match button leads to the tournaments; the ladder's button opens with its tournament, and
// leads to the ladder's popup once that is in the game.
void WireMOBAMatches() {
    App::Provide<MobaMatchState>(std::make_shared<MatchOnScreen>());
    PopQueueHold::Instance().Add(&MatchFillsTheScreen);
    WingLinks::Register(WingLink::ESportsMatch,
                        {.open = Callback<>::Unowned([] { MOBAController::Instance().OpenSelectPop(); })});
    if (!WingLinks::Has(WingLink::MOBALadder))
        WingLinks::Register(WingLink::MOBALadder, {.open = Callback<>::Unowned([] { OpenLadder(); }),
                                                   .isUnlocked = [] { return MOBAModel::IsUnlock(); }});
}

} // namespace

REGISTER_WIRING(Ports, WireMOBAMatches)

} // namespace quorin
