/*
 * Plays the match's quick-time games by looking at the nodes on screen. PlayInMatch takes a game
 * from its intro board to its closed result, and PlayGame in between picks the moves for the rune.
 * The cue functions keep no state: they look the nodes up afresh at each call, so they can serve
 * as conditions for the driver's waits.
 */
#include "playtest/QtePlayer.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/MOBA_EventWinLose.h"
#include "esports/moba/window/Window_MOBA.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"

#include <glm/geometric.hpp>

namespace quorin::QtePlayer {

namespace {

/// How close the arrow is let come before the stasis, in reference pixels: it arrives at 58.
constexpr float kArrowClose = 72;
/// The intro asks for a press once its title has come in.
constexpr double kIntroSeconds = 3.6;
constexpr double kIntroPatience = 90;
/// A spot on the little map, clear of the board's controls, for the presses that any spot takes.
constexpr Vec2 kAnywhere{320, 400};
// Caps the in-and-out rounds, so that a game whose button never goes away cannot hold the player
// for ever.
constexpr int kMostDives = 20;
/// After the deciding tap: long enough for the game to show how it went, short of the banner.
constexpr double kShotAfterSeconds = 0.4;

/// The game of the match's board that has a view now, if any.
IMOBAQteController* OpenGame() {
    // Having a root is what marks a game as open; if several had one, the first in enum order
    // would be taken.
    for (const MOBARuneEnum rune : EnumValues<MOBARuneEnum>())
        if (IMOBAQteController* game = MOBAQteRegistry::Find(rune); game && game->GetRoot())
            return game;
    return nullptr;
}

Ref<MOBAEventQTEStartView> Board() {
    const Ref<Window_MOBA> window = MOBAController::Instance().GetWindow();
    return window ? window->HandleBorad() : Ref<MOBAEventQTEStartView>();
}

void WaitForCue(GameDriver& game, const std::function<bool()>& cue, std::string_view what) {
    if (!game.WaitFor(cue, GameDriver::kDefaultPatience))
        throw PlayFailure("the cue {} never came", what);
}

// Returns without a throw when a colour never comes or the game ends, and leaves it to PlayInMatch
// to notice a wrong result. The jump button's absence counts as the end, and each wait also stops
// on it, so no tap is aimed at a button that has gone.
void Dive(GameDriver& game, bool win) {
    // In while the tower is blue and out when it turns red; a loser goes in and stays.
    const auto over = [] { return !FirstShown("JumpButton"); };
    for (int dive = 0; dive < kMostDives && !over(); ++dive) {
        if (!game.WaitFor([&] { return over() || TowerCue(true); }) || over())
            return;
        game.Tap("JumpButton");
        // One jump in with no jump out is the whole of a losing game.
        if (!win)
            return;
        if (!game.WaitFor([&] { return over() || TowerCue(false); }) || over())
            return;
        game.Tap("JumpButton");
    }
}

void Ward(GameDriver& game, bool win) {
    WaitForCue(game, [] { return static_cast<bool>(ShakingBush()); }, "bush");
    Ref<Node> target = ShakingBush();
    // To lose, the first shown bush other than the shaking one is tapped. The cue is awaited in
    // both cases, since without it there is no telling which bush is wrong.
    if (!win)
        for (const Ref<Node>& bush : Sight::FindShown("MOBAHandle_GrassGame_Grass"))
            if (bush.Get() != target.Get()) {
                target = bush;
                break;
            }
    const auto point = Sight::FindTapPoint(*target);
    if (!point)
        throw PlayFailure("the bush cannot be reached");
    game.Tap(*point);
}

} // namespace

void PlayGame(GameDriver& game, MOBARuneEnum rune, bool win) {
    switch (rune) {
    case MOBARuneEnum::coordination:
        // A loser does not wait for the cue and taps at once, while a winner waits until the bar
        // has fallen to the mark.
        if (win)
            WaitForCue(game, SmiteCue, "smite");
        game.Tap("SmiteButton");
        return;
    case MOBARuneEnum::support:
        Dive(game, win);
        return;
    case MOBARuneEnum::consciousness:
        Ward(game, win);
        return;
    case MOBARuneEnum::operation:
        // Both outcomes wait for the arrow and differ in when they tap: a loser as soon as it has
        // set off, a winner once it is within kArrowClose.
        if (win)
            WaitForCue(game, [] { return ArrowCue(kArrowClose); }, "arrow");
        else
            WaitForCue(game, ArrowLaunched, "far");
        game.Tap("StasisButton");
        return;
    }
}

Ref<Node> FirstShown(std::string_view name) {
    const auto shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

bool SmiteCue() {
    const Ref<Node> bar = FirstShown("HPBar");
    const Ref<Node> fill = FirstShown("HPBar/Fill");
    const Ref<Node> mark = FirstShown("HPBar/Mark");
    if (!bar || !fill || !mark)
        return false;
    const float width = bar->GetWorldRect().Size().x;
    // The mark's place as a share of the bar's width, to compare with the fill. With the bar's
    // left edge at 2, a width of 4 and the mark at 3, it is 0.25, so the cue holds from a fill of
    // 0.25 down.
    const float markAt = (mark->GetWorld().origin.x - bar->GetWorldRect().min.x) / width;
    return fill->Get<Image>()->GetFill() <= markAt;
}

bool TowerCue(bool blue) {
    const Ref<Node> crystal = FirstShown("Turret/Crystal");
    if (!crystal)
        return false;
    const Color colour = crystal->Get<Image>()->GetColor();
    // Equal red and blue match neither colour, so the cue is false whichever is asked for.
    return blue ? colour.b > colour.r : colour.r > colour.b;
}

bool ArrowCue(float distance) {
    const Ref<Node> arrow = FirstShown("ArrowRand/Arrow");
    const Ref<Node> holder = FirstShown("ArrowRand");
    if (!arrow || !holder)
        return false;
    // World units are 100 reference pixels each: a distance of 72 is compared as 0.72.
    return glm::length(arrow->GetWorld().origin - holder->GetWorld().origin) <= distance / 100;
}

bool ArrowLaunched() {
    return FirstShown("ArrowRand/Arrow") && !FirstShown("Field/Warning");
}

Ref<Node> ShakingBush() {
    const Ref<Node> marks = FirstShown("MOBAHandle_GrassGame_Grass/Marks");
    // The marks are a child of the bush that shakes, so their parent is the bush to tap.
    return marks ? marks->GetParent() : Ref<Node>();
}

bool IsIntroWaiting() {
    const Ref<MOBAEventQTEStartView> board = Board();
    return board && board->IsPlaying() && OpenGame();
}

std::string PlayInMatch(GameDriver& game, bool win, const std::filesystem::path& shot) {
    IMOBAQteController* qte = nullptr;
    // The condition also stores the game it found, so qte is set whenever the wait succeeds.
    if (!game.WaitFor([&] { return IsIntroWaiting() && (qte = OpenGame()); }, kIntroPatience))
        throw PlayFailure("no quick-time game came up");
    game.Wait(kIntroSeconds);
    // The intro goes on once the screen is held down.
    if (!game.WaitFor([&] {
            // The board is asked again after the hold, so the wait can end on the same pass that
            // started the game.
            if (Board()->IsPlaying())
                game.Hold(kAnywhere, 0.1);
            return !Board()->IsPlaying();
        }))
        throw PlayFailure("the intro never let the game start");
    // Taken before play, because this reference turning empty is how the end of the game is seen
    // further down.
    const Ref<Node> root = qte->GetRoot();
    PlayGame(game, qte->RuneTyoe(), win);
    if (!shot.empty()) {
        game.Wait(kShotAfterSeconds);
        game.Shot(shot);
    }

    const auto banner = [] {
        const Ref<Node> shown = FirstShown("MOBA_EventWinLose");
        return shown ? shown->Get<MOBA_EventWinLose>() : Ref<MOBA_EventWinLose>();
    };
    if (!game.WaitFor([&] { return static_cast<bool>(banner()); }))
        throw PlayFailure("no result banner came up");
    // Read while the banner is still up, since the taps that follow dismiss it.
    const bool won = banner()->IsWin();
    if (!game.WaitFor([&] {
            // Taps only when the banner accepts them, and tries again on later passes until the
            // game's root is gone.
            if (const Ref<MOBA_EventWinLose> shown = banner(); shown && shown->IsReadyToClick())
                game.Tap(kAnywhere);
            return !root;
        }))
        throw PlayFailure("the game never closed");
    // Compared only after the game has closed, so a wrong result does not leave the banner
    // standing.
    if (won != win)
        throw PlayFailure("the game of {} was {}", EnumName(qte->RuneTyoe()), won ? "won" : "lost");
    return EnumName(qte->RuneTyoe());
}

} // namespace quorin::QtePlayer
