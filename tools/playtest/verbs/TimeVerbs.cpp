/*
 * Hands a number of seconds to the driver, which lets them pass with the game running, minimised
 * or closed.
 */
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

const Verb kWait("wait S", "Lets S seconds pass.",
                 [](GameDriver& game, const Arguments& arguments) { game.Wait(arguments.Seconds(0)); });

const Verb kPause("pause S", "Minimises the game for S seconds.",
                  [](GameDriver& game, const Arguments& arguments) { game.Pause(arguments.Seconds(0)); });

// The scene verb uses the same driver call with 0 seconds to restart at once.
const Verb kAway("away S", "Quits, and starts again on the same data S seconds later.",
                 [](GameDriver& game, const Arguments& arguments) { game.Away(arguments.Seconds(0)); });

} // namespace
} // namespace quorin
