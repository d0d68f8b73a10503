#include "config/moba/NewMOBAEvts.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"

#include <array>

namespace quorin {

namespace {

constexpr double kBoardPatience = 30;

const Verb kTactic(
    "tactic win|draw|lose",
    "Waits until the tactics of a match's first turn can be answered, and taps the answer that wins, draws or "
    "loses.",
    [](GameDriver& game, const Arguments& arguments) {
        const std::string& wanted = arguments.Word(0);
        const auto ready = [] {
            const Ref<Node> view = MOBAController::Instance().CurrentTacticsView();
            const Ref<MOBAEventFirstNormalView> board = view ? view->Get<MOBAEventFirstNormalView>() : nullptr;
            return board && board->IsReadyForClick();
        };
        if (!game.WaitFor(ready, kBoardPatience))
            throw PlayFailure("no tactics board is waiting for an answer");
        const NewMOBAEvt* event =
            GameDataManager::NewMOBAEvts().FindConfig(MOBAController::Instance().CurrentTacticsEvent());
        if (!event)
            throw PlayFailure("the tactics board shows no known situation");
        const std::string answer = wanted == "win"    ? event->WinButton
                                   : wanted == "draw" ? event->DrawButton
                                   : wanted == "lose" ? event->DefeatButton
                                                      : throw PlayFailure("{} is not win, draw or lose", wanted);
        const Ref<Node> view = MOBAController::Instance().CurrentTacticsView();
        for (const char* name : {"Answer1", "Answer2", "Answer3"}) {
            const Ref<Node> button = view->FindDescendant(name);
            const Ref<Node> label = button ? button->Find("Text") : nullptr;
            if (label && label->Get<Text>()->GetText() == ToLanguage(answer))
                return game.Tap(name);
        }
        throw PlayFailure("no button reads {}", ToLanguage(answer));
    });

} // namespace

} // namespace quorin
