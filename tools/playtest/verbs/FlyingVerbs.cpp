#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <algorithm>

// The flyer played by eye: the verb watches where the flyer and the pillars' gaps are drawn and taps, as a
// player would. It never asks the game's rules for anything.

namespace quorin {

namespace {

/// A tap on the sky, clear of the frame's buttons.
const Vec2 kFlyingSky{320, 760};
/// A player's quickest taps.
constexpr double kFlyingTapGap = 0.15;

Ref<Node> FindFlyingPiece(std::string_view name) {
    const std::vector<Ref<Node>> shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

struct FlyingGap {
    float right = 0;
    float bottom = 0;
    float top = 0;
};

/// The gaps of the pairs drawn ahead of the flyer's tail, nearest first.
std::vector<FlyingGap> FlyingGapsAhead(float tail) {
    std::vector<FlyingGap> gaps;
    const Ref<Node> pillars = FindFlyingPiece("Map/Pillars");
    if (!pillars)
        return gaps;
    for (const Ref<Node>& pair : pillars->GetChildren()) {
        const Ref<Node> bottom = pair->FindDescendant("Bottom/Cap");
        const Ref<Node> top = pair->FindDescendant("Top/Cap");
        const Ref<Node> body = pair->FindDescendant("Bottom/Body");
        if (!bottom || !top || !body)
            continue;
        const FlyingGap gap{body->GetWorldRect().max.x, bottom->GetWorldRect().max.y,
                            top->GetWorldRect().min.y};
        if (gap.right > tail)
            gaps.push_back(gap);
    }
    std::ranges::sort(gaps, {}, &FlyingGap::right);
    return gaps;
}

const Verb
    kFly("fly PAIRS",
         "Keeps the flyer in the gap ahead, tapping as it sinks below the middle, until PAIRS pillar pairs "
         "have gone past it or none is left; then stops tapping.",
         [](GameDriver& game, const Arguments& arguments) {
             const int wanted = static_cast<int>(arguments.Number(0));
             int passed = 0;
             double sinceTap = kFlyingTapGap;
             float lastRight = -1;
             constexpr double kFrame = 1.0 / 60;
             const double patience = 3.0 * wanted + 10;
             for (double elapsed = 0; passed < wanted; elapsed += kFrame) {
                 if (elapsed > patience)
                     throw PlayFailure("the flyer got past " + std::to_string(passed) + " pairs of " +
                                       std::to_string(wanted));
                 game.Step();
                 sinceTap += kFrame;
                 const Ref<Node> flyer = FindFlyingPiece("FlyingGame_Player/Body");
                 if (!flyer)
                     continue;
                 const Rect body = flyer->GetWorldRect();
                 const std::vector<FlyingGap> gaps = FlyingGapsAhead(body.min.x);
                 if (gaps.empty()) {
                     if (lastRight >= 0)
                         break;
                     continue;
                 }
                 const FlyingGap& gap = gaps.front();
                 if (lastRight >= 0 && gap.right > lastRight + 1)
                     ++passed;
                 lastRight = gap.right;
                 if (passed >= wanted)
                     break;
                 // Tap a little below the middle: the kick carries the flyer up about a quarter of the
                 // gap. Inside a pair, a player already leans toward the next gap as far as this one allows.
                 // Every gap is 200 canvas pixels high, whatever the screen.
                 const float unit = (gap.top - gap.bottom) / 200;
                 const auto lowLine = [](const FlyingGap& at) {
                     return at.bottom + (at.top - at.bottom) * 0.38f;
                 };
                 float low = lowLine(gap);
                 const bool inside = body.max.x >= gap.right - 100 * unit;
                 if (inside && gaps.size() > 1)
                     low = std::clamp(lowLine(gaps[1]), gap.bottom + 50 * unit, gap.top - 100 * unit);
                 if (body.Center().y < low && sinceTap >= kFlyingTapGap) {
                     game.Tap(kFlyingSky);
                     sinceTap = 0;
                 }
             }
         });

} // namespace

} // namespace quorin
