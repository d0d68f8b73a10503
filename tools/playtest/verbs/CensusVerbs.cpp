/*
 * Defines the verb that takes a census of the running game and prints it as one entry to the
 * driver's output.
 */
#include "playtest/Census.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

const Verb kCensus("census [PLACE]",
                   "Prints how many nodes, timers, routines, listeners and signal listeners the game holds, "
                   "after the name of the place where it was counted.",
                   [](GameDriver& game, const Arguments& arguments) {
                       // The place is optional, so its word is read only when there is one.
                       if (arguments.Count() > 0)
                           game.Out() << arguments.Word(0) << ": ";
                       game.Out() << Census::Take().ToString() << '\n';
                   });

} // namespace
} // namespace quorin
