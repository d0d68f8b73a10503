#include "playtest/Census.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

const Verb kCensus("census",
                   "Prints how many nodes, timers, routines, listeners and signal listeners the game holds.",
                   [](GameDriver& game, const Arguments&) {
                       game.Out() << Census::Take().ToString() << '\n';
                   });

} // namespace
} // namespace quorin
