/*
 * Two ways from the title into the hall, differing in whether the tutorials are already done; the
 * work itself lies in the shared entry functions.
 */
#include "playtest/EnterGame.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

const Verb kEnter("enter", "Taps through the title into the hall, with the story and all tutorials done.",
                  [](GameDriver& game, const Arguments&) { EnterGame(game); });

const Verb kEnterAsNewcomer("newcomer",
                            "Taps through the title into the hall, with the tutorials still to come.",
                            [](GameDriver& game, const Arguments&) { EnterGameAsNewcomer(game); });

} // namespace
} // namespace quorin
