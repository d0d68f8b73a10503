#include "playtest/ArcadePilots.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <string>

// The box jumper played by eye (`HopPilot`): a tap a chosen time before the crate would reach him, as a
// player would. It never asks the game's rules.

namespace quorin {

namespace {

constexpr double kHopPatience = 20;

void Hop(GameDriver& game, const std::string& when, double late) {
    if (when != "perfect" && when != "land" && when != "early" && when != "late")
        throw PlayFailure("hop takes perfect, land, early or late");
    HopPilot pilot(when == "perfect" ? 0.2 : when == "land" ? 0.45 : when == "early" ? 1.1 : 0.02);
    if (!game.WaitFor([&pilot] { return pilot.Watch(); }, kHopPatience))
        throw PlayFailure("no crate came");
    game.Wait(late);
    game.Tap(kArcadeTapPoint);
}

const Verb
    kHop("hop WHEN",
         "Waits for a crate to slide in, or to stand waiting beside the courier, and taps so that he "
         "lands in its middle (perfect), near its edge (land), back on his feet before it comes (early) "
         "or too late to clear it (late).",
         [](GameDriver& game, const Arguments& arguments) { Hop(game, arguments.Word(0), 0); });

const Verb kHopLate("hop WHEN late S",
                    "The same as a newcomer plays it: the tap comes S seconds after its cue.",
                    [](GameDriver& game, const Arguments& arguments) {
                        Hop(game, arguments.Word(0), arguments.SecondsAfter(1, "late"));
                    });

} // namespace

} // namespace quorin
