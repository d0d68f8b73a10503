#include "config/esports/TeamMemberCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/wings/WingLinks.h"

#include <array>

namespace quorin {

namespace {

constexpr double kBoardPatience = 30;

const Verb kTactic("tactic win|draw|lose",
                   "Waits until the tactics of a match's first turn can be answered, and taps the answer "
                   "that wins, draws or "
                   "loses.",
                   [](GameDriver& game, const Arguments& arguments) {
                       const std::string& wanted = arguments.Word(0);
                       const auto ready = [] {
                           const Ref<Node> view = MOBAController::Instance().CurrentTacticsView();
                           const Ref<MOBAEventFirstNormalView> board =
                               view ? view->Get<MOBAEventFirstNormalView>() : nullptr;
                           return board && board->IsReadyForClick();
                       };
                       if (!game.WaitFor(ready, kBoardPatience))
                           throw PlayFailure("no tactics board is waiting for an answer");
                       const NewMOBAEvt* event = GameDataManager::NewMOBAEvts().FindConfig(
                           MOBAController::Instance().CurrentTacticsEvent());
                       if (!event)
                           throw PlayFailure("the tactics board shows no known situation");
                       const std::string answer =
                           wanted == "win"    ? event->WinButton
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

const Verb kSquad("squad LEVEL", "Puts every member of the team at that level, as if it had trained there.",
                  [](GameDriver& game, const Arguments& arguments) {
                      const auto level = static_cast<int>(arguments.Integer(0));
                      if (!game.WaitFor(GameLifecycle::IsGameInied))
                          throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
                      TeamMemberUserData& team = GameDataManager::TeamMemberUserData();
                      for (TeamMemberUserDataArgs* member : team.GetList()) {
                          const TeamMemberCfg* row = GameDataManager::TeamMemberCfgs().FindConfig(member->ID);
                          if (!row || level < 1 || level > row->MaxLevel())
                              throw PlayFailure("{} has no level {}", member->ID, level);
                          member->Level = level;
                      }
                      team.SaveData();
                      game.Step();
                  });

const Verb kChampion("champion MATCH", "Fails unless the team has won that tournament.",
                     [](GameDriver&, const Arguments& arguments) {
                         if (!GameDataManager::ESportsMatchUserData().MatchIsWin(arguments.Word(0)))
                             throw PlayFailure("{} has not been won", arguments.Word(0));
                     });

const Verb kUnlocked("unlocked LINK", "Fails unless the way into a wing is open.",
                     [](GameDriver&, const Arguments& arguments) {
                         const std::optional<WingLink> link = ParseEnum<WingLink>(arguments.Word(0));
                         if (!link)
                             throw PlayFailure("{} is no way into a wing", arguments.Word(0));
                         if (!WingLinks::IsUnlocked(*link))
                             throw PlayFailure("{} is locked", arguments.Word(0));
                     });

} // namespace

} // namespace quorin
