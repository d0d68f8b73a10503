/*
 * Defines the autoplay verb, which passes its seconds to an Autoplayer that the driver keeps, so
 * that the player's state lasts from one line to the next.
 */
#include "playtest/Autoplayer.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

const Verb kAutoplay(
    "autoplay S",
    "Plays as a steady player for S seconds: follows the tutorials and missions, taps wishes, "
    "drops and rubbish, and buys the cheapest useful thing, printing each milestone. A later line goes on "
    "with the same player and his counts.",
    [](GameDriver& game, const Arguments& arguments) { game.Kept<Autoplayer>().Play(arguments.Seconds(0)); });

} // namespace
} // namespace quorin
