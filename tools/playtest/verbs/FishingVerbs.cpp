#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <string>

// The pond played by eye: the verb watches the float's bite mark, the reeling bar and the fish on the line,
// and taps the one button, as a player would. It never asks the game's rules for anything.

namespace quorin {

namespace {

/// A player's quick taps on the reel.
constexpr double kReelTapGap = 0.12;
/// A player's time to see the bite and strike.
constexpr double kStrikeDelay = 0.25;

bool PondShows(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

/// Lands `wanted` fish, the first strike `late` seconds after a player's usual reaction to the bite.
void Fish(GameDriver& game, int wanted, double late) {
    constexpr double kFrame = 1.0 / 60;
    const double patience = 12.0 * wanted + 10 + late;
    int caught = 0;
    // A catch still on show from before counts no more.
    bool showingCatch = PondShows("FishingGame_Player/Catch");
    double biteSeen = -1;
    double sinceTap = kReelTapGap;
    double strikeDelay = kStrikeDelay + late;
    for (double elapsed = 0; caught < wanted; elapsed += kFrame) {
        if (elapsed > patience)
            throw PlayFailure("caught " + std::to_string(caught) + " fish of " + std::to_string(wanted));
        game.Step();
        sinceTap += kFrame;
        const bool catchShown = PondShows("FishingGame_Player/Catch");
        if (catchShown && !showingCatch)
            ++caught;
        showingCatch = catchShown;
        if (PondShows("FishingGame_Player/Bite")) {
            if (biteSeen < 0)
                biteSeen = elapsed;
            if (elapsed - biteSeen >= strikeDelay) {
                game.Tap("ControlButton");
                sinceTap = 0;
                biteSeen = -1;
                strikeDelay = kStrikeDelay;
            }
            continue;
        }
        biteSeen = -1;
        if (PondShows("Pond/ReelBar") && sinceTap >= kReelTapGap) {
            game.Tap("ControlButton");
            sinceTap = 0;
        }
    }
}

const Verb
    kFish("fish CATCHES",
          "Waits for a bite, strikes, reels in with quick taps, and again until CATCHES fish are on the "
          "line; leaves the button alone while the float only trembles.",
          [](GameDriver& game, const Arguments& arguments) {
              Fish(game, static_cast<int>(arguments.Number(0)), 0);
          });

const Verb
    kFishLate("fish CATCHES late S",
              "The same as a newcomer plays it: the first strike comes S seconds later than a player's "
              "usual reaction to the bite.",
              [](GameDriver& game, const Arguments& arguments) {
                  Fish(game, static_cast<int>(arguments.Number(0)), arguments.SecondsAfter(1, "late"));
              });

/// A poor angler: strikes as soon as the float trembles, and loses the fish.
const Verb kStrikeEarly("strike early",
                        "Waits until the float trembles, before any bite, and strikes at once.",
                        [](GameDriver& game, const Arguments&) {
                            constexpr double kPatience = 10;
                            const bool trembling = game.WaitFor(
                                [] {
                                    const std::vector<Ref<Node>> bob = Sight::FindShown("Float/Bob");
                                    return !bob.empty() && bob.front()->GetRotation() > 2;
                                },
                                kPatience);
                            if (!trembling)
                                throw PlayFailure("the float never trembled");
                            game.Tap("ControlButton");
                        });

} // namespace

} // namespace quorin
