/*
 * Plays the deciding moments of a match by script, and sets or checks the team's progress in
 * esports. `tactic` waits for a board, works out which answer gives the wanted outcome and taps
 * it, turning to TapDuelRune when the board has no configured event. `quicktime` waits for the
 * following turn and leaves the play to QtePlayer. The remaining verbs do not touch the match:
 * `squad` writes levels to the save record, while `champion` and `unlocked` just test a condition
 * and throw PlayFailure if it does not hold.
 */
#include "config/esports/TeamMemberCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/qte/MOBA_EventWinLose.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "esports/moba/window/Window_MOBA.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/QtePlayer.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/wings/WingLinks.h"

#include <array>

namespace quorin {

namespace {

// In seconds. `quicktime` allows four times as much, 120, because it waits for a turn to pass and
// not just for a board.
constexpr double kMatchBoardPatience = 30;

/// The ladder opens with a duel of runes: the button of a rune in which the team is ahead wins it.
void TapDuelRune(GameDriver& game, const Node& view, const std::string& wanted) {
    const MOBAModel& model = MOBAController::Instance().model();
    // Reached when the board has no configured event. Without a ladder opponent it is no duel
    // either, and there would be nobody to compare attributes with.
    if (!model.ladderEnemy)
        throw PlayFailure("the board is neither tactics nor a duel");
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    // The order has to match the buttons, since the position gives the name: index 0 is tapped as
    // Answer1 and index 3 as Answer4.
    constexpr std::array kRunes{MOBARuneEnum::operation, MOBARuneEnum::support, MOBARuneEnum::consciousness,
                                MOBARuneEnum::coordination};
    for (std::size_t index = 0; index < kRunes.size(); ++index) {
        // The sign of the lead decides, and the first rune that fits is tapped. With 70 against 64
        // the lead is 6 and serves `win`; 64 against 64 serves `draw`; 60 against 64 serves
        // `lose`. If no rune fits, the loop runs out and the throw below reports it.
        const int lead =
            player->GetAttributeByType(kRunes[index]) - model.ladderEnemy->GetAttributeByType(kRunes[index]);
        if ((wanted == "win" && lead > 0) || (wanted == "draw" && lead == 0) ||
            (wanted == "lose" && lead < 0))
            return game.Tap(view.FindDescendant("Answer" + std::to_string(index + 1))->GetPath());
    }
    throw PlayFailure("no rune gives a duel that the team would {}", wanted);
}

const Verb kTactic("tactic win|draw|lose",
                   "Waits until the tactics of a match's first turn can be answered, and taps the answer "
                   "that wins, draws or "
                   "loses.",
                   [](GameDriver& game, const Arguments& arguments) {
                       const std::string& wanted = arguments.Word(0);
                       // The board may have no view yet, or a view of another kind. Either counts
                       // as not ready, so the wait goes on instead of dereferencing nothing.
                       const auto ready = [] {
                           const Ref<Node> view = MOBAController::Instance().TacticsBoard().CurrentView();
                           const Ref<MOBAEventFirstNormalView> board =
                               view ? view->Get<MOBAEventFirstNormalView>() : nullptr;
                           return board && board->IsReadyForClick();
                       };
                       if (!game.WaitFor(ready, kMatchBoardPatience))
                           throw PlayFailure("no tactics board is waiting for an answer");
                       const NewMOBAEvt* event = GameDataManager::NewMOBAEvts().FindConfig(
                           MOBAController::Instance().TacticsBoard().CurrentEvent());
                       // A missing row is not a failure yet: the board may be a ladder duel, which
                       // TapDuelRune answers from the attributes or refuses.
                       if (!event)
                           return TapDuelRune(game, *MOBAController::Instance().TacticsBoard().CurrentView(),
                                              wanted);
                       // Picks the text key of the button for the wanted outcome. The last branch
                       // throws instead of giving a value, so a word other than the three never
                       // reaches the search below.
                       const std::string answer =
                           wanted == "win"    ? event->WinButton
                           : wanted == "draw" ? event->DrawButton
                           : wanted == "lose" ? event->DefeatButton
                                              : throw PlayFailure("{} is not win, draw or lose", wanted);
                       const Ref<Node> view = MOBAController::Instance().TacticsBoard().CurrentView();
                       // The config gives a button's text, not its position, so the labels are
                       // compared with the translated key, which works in whatever language the
                       // game shows. A missing button or label is passed over.
                       for (const char* name : {"Answer1", "Answer2", "Answer3"}) {
                           const Ref<Node> button = view->FindDescendant(name);
                           const Ref<Node> label = button ? button->Find("Text") : nullptr;
                           if (label && label->Get<Text>()->GetText() == ToLanguage(answer))
                               return game.Tap(name);
                       }
                       throw PlayFailure("no button reads {}", ToLanguage(answer));
                   });

const Verb
    kQuickTime("quicktime win|lose [SHOT]",
               "Waits for the next turn of a match. If it brings a quick-time game, starts it from its "
               "intro, plays it by its cues to a win or a loss, and confirms its banner; SHOT is a picture "
               "of the game just after the deciding tap.",
               [](GameDriver& game, const Arguments& arguments) {
                   const std::string& wanted = arguments.Word(0);
                   if (wanted != "win" && wanted != "lose")
                       throw PlayFailure("{} is not win or lose", wanted);
                   MOBAController& match = MOBAController::Instance();
                   // Read before the wait, because the target depends on where the match stands
                   // when the verb starts.
                   const MOBAGameTurnState from = match.model().gameTurn.Get();
                   // Before Turn2_Tactics the verb waits for that state; from there on it waits
                   // for Turn3_Tactics. Used twice in a match, it thus takes the second turn and
                   // then the third.
                   const MOBAGameTurnState target = from < MOBAGameTurnState::Turn2_Tactics
                                                        ? MOBAGameTurnState::Turn2_Tactics
                                                        : MOBAGameTurnState::Turn3_Tactics;
                   const auto nextTurn = [&match, target] {
                       // `>=` accepts a match that has already moved past the target, and a match
                       // that is no longer running ends the wait instead of using up its time.
                       return match.model().gameTurn.Get() >= target || !match.model().isGameRunning.Get();
                   };
                   if (!game.WaitFor(nextTurn, kMatchBoardPatience * 4))
                       throw PlayFailure("the match stays in {}", EnumName(from));
                   // Gives the match a step in the state it has just entered before it is asked
                   // for a quick-time game.
                   game.Step();
                   // Without a game for the rune the turn goes on by itself.
                   if (!match.CurrentQte())
                       return;
                   const bool win = wanted == "win";
                   // PlayInMatch returns the name of the rune it played, which goes into the
                   // output with the requested outcome. The picture's name is optional.
                   const std::string rune = QtePlayer::PlayInMatch(
                       game, win, arguments.Count() > 1 ? arguments.Word(1) : std::string());
                   game.Out() << rune << " " << (win ? "won" : "lost") << "\n";
               });

const Verb kSquad("squad LEVEL", "Puts every member of the team at that level, as if it had trained there.",
                  [](GameDriver& game, const Arguments& arguments) {
                      const auto level = static_cast<int>(arguments.Integer(0));
                      // The team's record is read and written below, so the saves have to be
                      // loaded first.
                      if (!game.WaitFor(GameLifecycle::IsGameInied))
                          throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
                      TeamMemberUserData& team = GameDataManager::TeamMemberUserData();
                      for (TeamMemberUserDataArgs* member : team.GetList()) {
                          const TeamMemberCfg* row = GameDataManager::TeamMemberCfgs().FindConfig(member->ID);
                          // The highest level depends on the member, so the number is checked
                          // against each one's own row. A single member who cannot have it stops
                          // the verb before SaveData.
                          if (!row || level < 1 || level > row->MaxLevel())
                              throw PlayFailure("{} has no level {}", member->ID, level);
                          // The list holds pointers, so this changes the member in the record
                          // itself.
                          member->Level = level;
                      }
                      team.SaveData();
                      game.Step();
                  });

const Verb kChampion("champion MATCH", "Fails unless the team has won that tournament.",
                     [](GameDriver&, const Arguments& arguments) {
                         // Looks at the record as it stands, without waiting or stepping the game.
                         if (!GameDataManager::ESportsMatchUserData().MatchIsWin(arguments.Word(0)))
                             throw PlayFailure("{} has not been won", arguments.Word(0));
                     });

const Verb kUnlocked("unlocked LINK", "Fails unless the way into a wing is open.",
                     [](GameDriver&, const Arguments& arguments) {
                         const std::optional<WingLink> link = ParseEnum<WingLink>(arguments.Word(0));
                         // An unknown name is reported apart from a locked way, so a typing error
                         // is not mistaken for missing progress.
                         if (!link)
                             throw PlayFailure("{} is no way into a wing", arguments.Word(0));
                         if (!WingLinks::IsUnlocked(*link))
                             throw PlayFailure("{} is locked", arguments.Word(0));
                     });

} // namespace

} // namespace quorin
