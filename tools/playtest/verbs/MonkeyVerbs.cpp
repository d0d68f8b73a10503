/*
 * Builds a monkey from the run's seed, lets it make the given number of moves and prints its
 * summary.
 */
#include "playtest/GameDriver.h"
#include "playtest/Monkey.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

void PlayMonkey(GameDriver& game, const Arguments& arguments) {
    // Each seed of the run gives another player.
    Monkey monkey(game, game.Options().game.app.seed);
    // The summary comes after the moves, so a failure thrown from them leaves no summary line.
    monkey.Play(arguments.Integer(0));
    game.Out() << "monkey " << monkey.Summary() << '\n';
}

const Verb kMonkey("monkey N",
                   "Makes N random moves: taps, drags, waits, pauses, midnights and quits, checking that no "
                   "count goes below zero and that taps always lead back to the hall.",
                   PlayMonkey);

} // namespace
} // namespace quorin
