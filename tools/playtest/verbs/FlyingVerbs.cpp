#include "playtest/ArcadePilots.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <string>

// The flyer played by eye (`FlyingPilot`), as a player would. It never asks the game's rules for anything.

namespace quorin {

namespace {

const Verb
    kFly("fly PAIRS",
         "Keeps the flyer in the gap ahead, tapping as it sinks below the middle, until PAIRS pillar pairs "
         "have gone past it or none is left; then stops tapping.",
         [](GameDriver& game, const Arguments& arguments) {
             const int wanted = static_cast<int>(arguments.Number(0));
             FlyingPilot pilot;
             constexpr double kFrame = 1.0 / 60;
             const double patience = 3.0 * wanted + 10;
             for (double elapsed = 0; pilot.Passed() < wanted; elapsed += kFrame) {
                 if (elapsed > patience)
                     throw PlayFailure("the flyer got past " + std::to_string(pilot.Passed()) + " pairs of " +
                                       std::to_string(wanted));
                 game.Step();
                 const FlyingPilot::Look look = pilot.Watch(kFrame);
                 if (look.noneLeft || pilot.Passed() >= wanted)
                     break;
                 if (look.tap)
                     game.Tap(kArcadeTapPoint);
             }
         });

} // namespace

} // namespace quorin
