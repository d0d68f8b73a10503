/*
 * Plays the dig board by comparing the world rectangles of its soil cells and its treasures. One
 * verb clears the cells over the first treasure, the other taps cells that touch none. Both read
 * the board afresh before each tap, since a tap may clear a cell or bring a treasure out, and both
 * tap through one helper that pauses afterwards.
 */
#include "engine/text/Text.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <algorithm>

// The dig board played by eye: a player who taps where a treasure glints, or taps about at random. The verbs
// look at the board's nodes and tap, and ask its rules for nothing.

namespace quorin {

namespace {

constexpr double kBetweenTaps = 0.15;
constexpr int kMostTapsForOne = 8;

std::vector<Ref<Node>> Children(std::string_view path) {
    // Only the first shown match counts. A board that is not shown gives an empty list, which
    // callers treat as having no cells or treasures.
    const std::vector<Ref<Node>> shown = Sight::FindShown(path);
    return shown.empty() ? std::vector<Ref<Node>>() : shown.front()->GetChildren();
}

/// A cell still shows soil or rock until its soil has shrunk away.
bool HasSoil(const Node& cell) {
    const Ref<Node> soil = cell.Find("Soil");
    return soil && soil->GetScale().x > 0.5f;
}

bool Overlaps(const Rect& a, const Rect& b) {
    // A tenth of a cell, whatever the units of the world are.
    const float kInset = 0.1f * std::min({a.Size().x, a.Size().y, b.Size().x, b.Size().y});
    return a.min.x + kInset < b.max.x && b.min.x + kInset < a.max.x && a.min.y + kInset < b.max.y &&
           b.min.y + kInset < a.max.y;
}

std::vector<Ref<Node>> CellsOver(const Node& treasure) {
    std::vector<Ref<Node>> over;
    for (const Ref<Node>& cell : Children("Board/Grids"))
        if (HasSoil(*cell) && Overlaps(cell->GetWorldRect(), treasure.GetWorldRect()))
            over.push_back(cell);
    return over;
}

/// The tap counter shows none left.
bool TapsRunOut() {
    const std::vector<Ref<Node>> counter = Sight::FindShown("Taps/Number");
    // A counter that is missing, or has no text, counts as run out, so the caller stops instead of
    // tapping a board that is gone.
    if (counter.empty())
        return true;
    const Ref<Text> label = counter.front()->Get<Text>();
    return !label || label->GetShownText() == "0";
}

bool CoversATreasure(const Node& cell) {
    for (const Ref<Node>& treasure : Children("Board/Treasures"))
        if (Overlaps(cell.GetWorldRect(), treasure->GetWorldRect()))
            return true;
    return false;
}

void TapCell(GameDriver& game, const Node& cell) {
    const std::optional<Vec2> point = Sight::FindTapPoint(cell);
    if (!point)
        throw PlayFailure("cannot tap the cell " + cell.GetName());
    game.Tap(*point);
    game.Wait(kBetweenTaps);
}

const Verb
    kDigTreasure("dig",
                 "Taps the cells over the next treasure still buried, each until it is cleared, so that "
                 "the treasure comes out.",
                 [](GameDriver& game, const Arguments&) {
                     const std::vector<Ref<Node>> buried = Children("Board/Treasures");
                     if (buried.empty())
                         throw PlayFailure("no treasure is buried on the board");
                     const Ref<Node> treasure = buried.front();
                     // The parent is remembered because a treasure that comes out may be moved to
                     // another node; a changed parent ends the digging just as a lack of soil
                     // does.
                     const Ref<Node> layer = treasure->GetParent();
                     for (int tap = 0; tap < kMostTapsForOne && treasure; ++tap) {
                         const std::vector<Ref<Node>> over = CellsOver(*treasure);
                         if (over.empty() || treasure->GetParent() != layer) {
                             // Finding nothing to clear is a failure only before the first tap;
                             // later it means the treasure is free.
                             if (tap == 0)
                                 throw PlayFailure("no cell lies over the treasure " + treasure->GetName());
                             return;
                         }
                         TapCell(game, *over.front());
                     }
                 });

const Verb kDigMiss(
    "dig miss N",
    "Taps N times on cells that hide nothing, as a player who guesses badly, or until no tap is left.",
    [](GameDriver& game, const Arguments& arguments) {
        if (arguments.Word(0) != "miss")
            throw PlayFailure("usage: dig miss N");
        // The counter is read before each tap, so running out of taps ends the verb quietly, with
        // fewer than N taps made.
        for (std::int64_t tap = 0; tap < arguments.Integer(1) && !TapsRunOut(); ++tap) {
            Ref<Node> target;
            for (const Ref<Node>& cell : Children("Board/Grids"))
                if (HasSoil(*cell) && !CoversATreasure(*cell)) {
                    target = cell;
                    break;
                }
            if (!target)
                throw PlayFailure("every cell left hides a treasure");
            TapCell(game, *target);
        }
    });

} // namespace

} // namespace quorin
