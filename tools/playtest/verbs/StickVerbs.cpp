/*
 * Plays two parts of the mini games from what is on the screen. For the bridge it polls until the
 * skater is ready, works out a mark on the next pillar in world units, presses, and polls the
 * growing stick until it is time to let go. For the day's game it reads the name in the start
 * popup and taps for another draw until the wanted one shows. Both rest on the same lookup of
 * shown nodes and fail when a wait runs out.
 */
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

// The stick bridge played by eye: the verb watches the pillars and the stick on the screen and lets go when
// the stick reaches where it means to land, as a player would. It never asks the game's rules.

namespace quorin {

namespace {

// In seconds, and spent separately on waiting for the skater and on waiting for the stick.
constexpr double kBridgePatience = 20;
/// Frames without a move before the skater counts as ready.
constexpr int kBridgeStillFrames = 8;
const Vec2 kBridgePressPoint{320, 760};

// Gives the first match, or an empty reference when no such node is shown, so callers must test it
// before use.
Ref<Node> FindShownForBridge(std::string_view name) {
    const std::vector<Ref<Node>> shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

float BridgeWorldX(const Ref<Node>& node, Vec2 local = {0, 0}) {
    return node->ToWorld(local).x;
}

/// The pillar to the right of the skater: the one the next stick must reach.
Ref<Node> NextBridgePillar(float playerX) {
    // Pillars are compared by their origins. With the skater at 100 and pillars at 90, 400 and
    // 260, the first is passed over and 260 wins over 400. With none to the right the result is
    // empty.
    const Ref<Node> pillars = FindShownForBridge("Track/Pillars");
    if (!pillars)
        return {};
    Ref<Node> next;
    for (const Ref<Node>& pillar : pillars->GetChildren())
        if (pillar->IsActive() && BridgeWorldX(pillar) > playerX &&
            (!next || BridgeWorldX(pillar) < BridgeWorldX(next)))
            next = pillar;
    return next;
}

void Bridge(GameDriver& game, const std::string& where, double late) {
    // Checked before any waiting, so a misspelt word fails at once. It also lets the last branch
    // of the choice below stand for "long".
    if (where != "centre" && where != "edge" && where != "short" && where != "long")
        throw PlayFailure("bridge takes centre, edge, short or long");
    Vec2 last{-1, -1};
    int still = 0;
    const bool ready = game.WaitFor(
        [&] {
            const Ref<Node> player = FindShownForBridge("Track/Players/StickGamePlayer");
            if (!player || FindShownForBridge("MiniGameCommonStartIntro") ||
                FindShownForBridge("MiniGameCommonResultPanel"))
                return false;
            const Ref<Node> next = NextBridgePillar(BridgeWorldX(player));
            const Vec2 at = player->ToWorld({0, 0});
            // Until the skater has walked over the last stick, that stick is still his move.
            const Ref<Node> sticks = FindShownForBridge("Track/Sticks");
            // The last child is taken as the newest stick. Its origin must lie left of the skater;
            // with no stick yet there is nothing to cross.
            const bool crossed =
                !sticks || sticks->GetChildren().empty() || BridgeWorldX(sticks->GetChildren().back()) < at.x;
            // Counts polls in a row in which the skater has not moved, the last stick is behind
            // him and the next pillar rests at height 0. One poll that misses any of these starts
            // the count again, so a short halt does not pass for being ready.
            still = at == last && crossed && next && next->GetAnchoredPosition().y == 0 ? still + 1 : 0;
            last = at;
            return still >= kBridgeStillFrames;
        },
        kBridgePatience);
    if (!ready)
        throw PlayFailure("the skater never stood ready at a pillar");
    // The nodes found while polling were local to the check, so they are looked up again. The next
    // pillar exists here, because the count could not have risen without one.
    const Ref<Node> player = FindShownForBridge("Track/Players/StickGamePlayer");
    const Ref<Node> next = NextBridgePillar(BridgeWorldX(player));
    const float left = BridgeWorldX(next);
    const float right = BridgeWorldX(next, {next->GetSize().x, 0});
    const float centre = BridgeWorldX(next->Find("Center"));
    // World units for one unit of the pillar's own size: a pillar 80 wide that runs from 2.0 to
    // 3.6 gives 0.02.
    const float unit = (right - left) / next->GetSize().x;
    // With that pillar the edge mark is 2.0 + 0.12 * 1.6 = 2.192, short is 2.0 - 0.2 = 1.8 and
    // long is 3.6 + 0.8 = 4.4.
    const float wanted = where == "centre"  ? centre
                         : where == "edge"  ? left + 0.12f * (right - left)
                         : where == "short" ? left - 10 * unit
                                            : right + 40 * unit;
    const Ref<Node> sticks = FindShownForBridge("Track/Sticks");
    // Taken before the finger goes down, so that the new stick can be told from those already
    // lying there.
    const std::size_t before = sticks ? sticks->GetChildren().size() : 0;
    game.Wait(late);
    game.Send({.kind = InputEvent::Kind::PointerDown, .position = Sight::FlipY(kBridgePressPoint)});
    const bool reached = game.WaitFor(
        [&] {
            if (!sticks || sticks->GetChildren().size() <= before)
                return false;
            const Ref<Node> stick = sticks->GetChildren().back();
            // The stick's height counts as its reach to the right, scaled by the pillar's unit, so
            // both must be drawn at the same scale.
            const float tip = BridgeWorldX(stick) + stick->GetSize().y * unit;
            // Lets go up to 5 units before the mark: at 0.02 a unit, a mark of 2.8 is met from 2.7
            // on.
            return tip >= wanted - 5 * unit;
        },
        kBridgePatience);
    // The finger is lifted before the result is looked at, so a failed wait does not leave it held
    // down.
    game.Send({.kind = InputEvent::Kind::PointerUp, .position = Sight::FlipY(kBridgePressPoint)});
    if (!reached)
        throw PlayFailure("the stick never reached its mark");
}

const Verb kBridge(
    "bridge WHERE",
    "Waits until the skater stands still, holds the finger down and lets go when the stick reaches the next "
    "pillar's centre, its near edge, short of it, or past it.",
    [](GameDriver& game, const Arguments& arguments) { Bridge(game, arguments.Word(0), 0); });

const Verb
    kBridgeLate("bridge WHERE late S",
                "The same as a newcomer plays it: the finger goes down S seconds after the skater is ready.",
                [](GameDriver& game, const Arguments& arguments) {
                    Bridge(game, arguments.Word(0), arguments.SecondsAfter(1, "late"));
                });

/// An advert and the draw after it.
constexpr double kRedrawSeconds = 8;
constexpr int kMostRedraws = 12;

const Verb kToday(
    "today TEXT",
    "In the VIP start popup, taps the advert's redraw until the day's game is the one named (its name as "
    "shown).",
    [](GameDriver& game, const Arguments& arguments) {
        const std::string& wanted = arguments.Text();
        for (int redraw = 0; redraw <= kMostRedraws; ++redraw) {
            std::string shown;
            // The name counts only while the start button is shown too and the label has text. The
            // text is kept from the very poll that passed, and compared whole below.
            const bool drawn = game.WaitFor(
                [&] {
                    const Ref<Node> name = FindShownForBridge("Info/Name");
                    if (!name || !FindShownForBridge("StartGameButton"))
                        return false;
                    shown = name->Get<Text>()->GetText();
                    return !shown.empty();
                },
                kRedrawSeconds * 2);
            if (!drawn)
                throw PlayFailure("the start popup shows no game");
            if (shown == wanted)
                return;
            game.Tap("Redraw");
            // Lets the advert and the draw go by; without this the next pass could read the old
            // name and tap again.
            game.Wait(kRedrawSeconds);
        }
        throw PlayFailure("the day's game was never " + wanted);
    });

} // namespace

} // namespace quorin
