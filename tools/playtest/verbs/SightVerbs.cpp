/*
 * Ties what a player can see to commands of a playtest. Waiting, checking, screenshots and
 * permitted error lines go through the driver, while the dump comes from the sight code and is
 * written to the driver's output.
 */
#include "playtest/GameDriver.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

const Verb kUntil("until NAME [S]", "Waits until the node is shown; fails after S seconds (30).",
                  [](GameDriver& game, const Arguments& arguments) {
                      // The seconds may be left out: "until Shop 5" waits at most 5 seconds,
                      // "until Shop" as long as the driver's default patience.
                      game.Until(arguments.Word(0), arguments.Seconds(1, GameDriver::kDefaultPatience));
                  });

const Verb kGone("gone NAME [S]", "Waits until the node is no longer shown; likewise.",
                 [](GameDriver& game, const Arguments& arguments) {
                     // Takes the same default as the wait for a node to appear.
                     game.Gone(arguments.Word(0), arguments.Seconds(1, GameDriver::kDefaultPatience));
                 });

const Verb kSees("sees TEXT", "Fails unless a label on the screen holds the text.",
                 [](GameDriver& game, const Arguments& arguments) { game.Sees(arguments.Text()); });

const Verb kShot("shot FILE.png", "Saves a screenshot.",
                 [](GameDriver& game, const Arguments& arguments) { game.Shot(arguments.Word(0)); });

const Verb kDump("dump", "Prints what is on the screen: path, rectangle, text, and \"tap\" or \"blocked\".",
                 [](GameDriver& game, const Arguments&) { Sight::Dump(game.Out()); });

const Verb kAllow("allow TEXT", "Permits error lines that hold the text.",
                  [](GameDriver& game, const Arguments& arguments) { game.Allow(arguments.Text()); });

} // namespace
} // namespace quorin
