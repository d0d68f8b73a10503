#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <cmath>
#include <optional>

// The box jumper played by eye: the verb watches the crate sliding in and the courier on the screen, and taps
// a chosen time before the crate would reach him, as a player would. It never asks the game's rules.

namespace quorin {

namespace {

constexpr double kHopPatience = 20;
constexpr double kHopFrameSeconds = 1.0 / 60;
constexpr int kHopStandingFrames = 3;
/// Half the courier's width, in the crate's units, from his middle to his shoulder.
constexpr float kHopHalfCourier = 40;
const Vec2 kHopTapPoint{320, 760};

Ref<Node> FindShownForHop(std::string_view name) {
    const std::vector<Ref<Node>> shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

const Verb kHop(
    "hop WHEN",
    "Waits for a crate to slide in and taps so that the courier lands in its middle (perfect), near its edge "
    "(land), back on his feet before it comes (early) or too late to clear it (late).",
    [](GameDriver& game, const Arguments& arguments) {
        const std::string& when = arguments.Word(0);
        const double lead = when == "perfect" ? 0.2 : when == "land" ? 0.45 : when == "early" ? 1.1 : 0.02;
        if (when != "perfect" && when != "land" && when != "early" && when != "late")
            throw PlayFailure("hop takes perfect, land, early or late");
        std::optional<float> lastX;
        std::optional<float> lastFeet;
        int standing = 0;
        Ref<Node> watched;
        const bool tapped = game.WaitFor(
            [&] {
                const Ref<Node> boxes = FindShownForHop("Map/Boxes");
                const Ref<Node> courier = FindShownForHop("Map/Players/JumpingGamePlayer");
                if (!boxes || !courier || boxes->GetChildren().empty() ||
                    FindShownForHop("MiniGameCommonStartIntro"))
                    return false;
                // A tap in the air is lost: he must stand, on the floor or a crate, for a few frames first.
                const float feet = courier->GetAnchoredPosition().y;
                standing = lastFeet && *lastFeet == feet ? standing + 1 : 0;
                lastFeet = feet;
                if (standing < kHopStandingFrames)
                    return false;
                // The crate on its way is always the newest.
                const Ref<Node> offset = boxes->GetChildren().back()->Find("Offset");
                if (!offset)
                    return false;
                if (offset != watched) {
                    watched = offset;
                    lastX.reset();
                }
                const float left = offset->ToWorld({0, 0}).x;
                const float right = offset->ToWorld({offset->GetSize().x, 0}).x;
                const float unit = (right - left) / offset->GetSize().x;
                const float moved = lastX ? left - *lastX : 0;
                lastX = left;
                if (std::abs(moved) < 0.01f)
                    return false;
                const float middle = courier->ToWorld({0, 0}).x;
                const float gap = moved > 0 ? (middle - kHopHalfCourier * unit) - right
                                            : left - (middle + kHopHalfCourier * unit);
                return gap / std::abs(moved) * kHopFrameSeconds <= lead;
            },
            kHopPatience);
        if (!tapped)
            throw PlayFailure("no crate came");
        game.Tap(kHopTapPoint);
    });

} // namespace

} // namespace quorin
