/*
 * Flies the arcade flyer by letting a pilot watch each frame and tapping when it gives the cue.
 * Both verbs share one loop and differ only in how long the first tap is held back.
 */
#include "playtest/ArcadePilots.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <string>

// The flyer played by eye (`FlyingPilot`), as a player would. It never asks the game's rules for anything.

namespace quorin {

namespace {

/// Flies until `wanted` pairs are past, the first tap coming `late` seconds after its cue.
void FlyPairs(GameDriver& game, int wanted, double late) {
    FlyingPilot pilot;
    constexpr double kFrame = 1.0 / 60;
    // The limit grows with the task: ten pairs with a first tap 2 s late get 3 * 10 + 10 + 2 = 42
    // s. Time is counted in frames of a sixtieth of a second, not read from a clock.
    const double patience = 3.0 * wanted + 10 + late;
    double firstCue = -1;
    bool tapped = false;
    for (double elapsed = 0; pilot.Passed() < wanted; elapsed += kFrame) {
        if (elapsed > patience)
            throw PlayFailure("the flyer got past " + std::to_string(pilot.Passed()) + " pairs of " +
                              std::to_string(wanted));
        game.Step();
        const FlyingPilot::Look look = pilot.Watch(kFrame);
        // Running out of pillars ends the flight without a failure, even when fewer pairs than
        // wanted were passed.
        if (look.noneLeft || pilot.Passed() >= wanted)
            break;
        if (!tapped) {
            if (look.tap && firstCue < 0)
                firstCue = elapsed;
            // The delay runs from the first cue, and the tap then comes whether or not the cue
            // still stands. With no delay, it falls on the very frame of the cue.
            if (firstCue < 0 || elapsed - firstCue < late)
                continue;
            tapped = true;
            game.Tap(kArcadeTapPoint);
            // Skipping the rest of the frame keeps the first tap from being followed by a second
            // one at once.
            continue;
        }
        if (look.tap)
            game.Tap(kArcadeTapPoint);
    }
}

const Verb
    kFly("fly PAIRS",
         "Keeps the flyer in the gap ahead, tapping as it hovers or sinks below the middle, until PAIRS "
         "pillar pairs have gone past it or none is left; then stops tapping.",
         [](GameDriver& game, const Arguments& arguments) {
             FlyPairs(game, static_cast<int>(arguments.Number(0)), 0);
         });

const Verb kFlyLate("fly PAIRS late S",
                    "The same as a newcomer plays it: the first tap comes S seconds after its cue.",
                    [](GameDriver& game, const Arguments& arguments) {
                        FlyPairs(game, static_cast<int>(arguments.Number(0)),
                                 arguments.SecondsAfter(1, "late"));
                    });

} // namespace

} // namespace quorin
