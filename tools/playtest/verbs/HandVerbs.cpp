/*
 * Turns typed commands into touches, text and key presses; every verb here unpacks its arguments
 * and hands them to one GameDriver call. Tap and hold each have a form that names a node and a
 * form that gives a point, and PointFrom reads the coordinates for the point forms and for both
 * ends of a drag.
 */
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

// Reads two consecutive arguments, counted from 0. For `drag 10 20 30 40`, first = 0 gives (10,
// 20) and first = 2 gives (30, 40).
Vec2 PointFrom(const Arguments& arguments, std::size_t first) {
    return {arguments.Number(first), arguments.Number(first + 1)};
}

const Verb kTapNode("tap NAME", "Taps the node; fails if something else would take the tap.",
                    [](GameDriver& game, const Arguments& arguments) { game.Tap(arguments.Word(0)); });

const Verb kTapPoint("tap X Y", "Taps whatever is at the point.",
                     [](GameDriver& game, const Arguments& arguments) { game.Tap(PointFrom(arguments, 0)); });

const Verb kHoldNode("hold NAME S", "Presses the node for S seconds.",
                     [](GameDriver& game, const Arguments& arguments) {
                         game.Hold(arguments.Word(0), arguments.Seconds(1));
                     });

const Verb kHoldPoint("hold X Y S", "Presses the point for S seconds.",
                      [](GameDriver& game, const Arguments& arguments) {
                          // The point takes up arguments 0 and 1, so the duration is at index 2,
                          // not at 1 as in the node form.
                          game.Hold(PointFrom(arguments, 0), arguments.Seconds(2));
                      });

const Verb kDrag("drag X1 Y1 X2 Y2", "Drags from one point to the other.",
                 [](GameDriver& game, const Arguments& arguments) {
                     game.Drag(PointFrom(arguments, 0), PointFrom(arguments, 2));
                 });

const Verb kType("type TEXT", "Types into the text field that was tapped.",
                 [](GameDriver& game, const Arguments& arguments) { game.Type(arguments.Text()); });

const Verb kBack("back", "Presses the back key.",
                 [](GameDriver& game, const Arguments&) { game.Send({.kind = InputEvent::Kind::BackKey}); });

} // namespace
} // namespace quorin
