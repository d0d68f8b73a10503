#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "engine/base/Ref.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quorin {

class GameDriver;
class Node;

/// What a player of a match's quick-time games looks at, and how a scripted one plays them: it waits for
/// each game's own cue and taps through the hit test, early or late on purpose to lose.
namespace QtePlayer {

Ref<Node> FirstShown(std::string_view name);
/// The baron's health, as its bar shows it, has come down to the smite's mark.
bool SmiteCue();
/// The tower's crystal shows this colour: blue is safe, red fires.
bool TowerCue(bool blue);
/// The arrow's tip is this close to the hero, in reference pixels.
bool ArrowCue(float distance);
/// The arrow has just set off: it shows, and the warning has gone.
bool ArrowLaunched();
/// The bush that shakes now, if any.
Ref<Node> ShakingBush();

/// Plays the rune's game, already started, by its cues to a win or a loss.
void PlayGame(GameDriver& game, MOBARuneEnum rune, bool win);

/// A game of the match waits on its intro board for a press.
bool IsIntroWaiting();
/// Starts the game whose intro waits, plays it to a win or a loss, confirms the result banner, and says which
/// rune's game it was. Throws `PlayFailure` when the game does not go as asked.
/// With a `shot`, a picture of the game is taken a moment after the deciding tap.
std::string PlayInMatch(GameDriver& game, bool win, const std::filesystem::path& shot = {});

} // namespace QtePlayer
} // namespace quorin
