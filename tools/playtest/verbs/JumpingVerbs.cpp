#include "playtest/ArcadePilots.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

// The box jumper played by eye (`HopPilot`): a tap a chosen time before the crate would reach him, as a
// player would. It never asks the game's rules.

namespace quorin {

namespace {

constexpr double kHopPatience = 20;

const Verb kHop(
    "hop WHEN",
    "Waits for a crate to slide in and taps so that the courier lands in its middle (perfect), near its edge "
    "(land), back on his feet before it comes (early) or too late to clear it (late).",
    [](GameDriver& game, const Arguments& arguments) {
        const std::string& when = arguments.Word(0);
        if (when != "perfect" && when != "land" && when != "early" && when != "late")
            throw PlayFailure("hop takes perfect, land, early or late");
        HopPilot pilot(when == "perfect" ? 0.2 : when == "land" ? 0.45 : when == "early" ? 1.1 : 0.02);
        if (!game.WaitFor([&pilot] { return pilot.Watch(); }, kHopPatience))
            throw PlayFailure("no crate came");
        game.Tap(kArcadeTapPoint);
    });

} // namespace

} // namespace quorin
