/*
 * Pushes whole gestures into Input at once and checks how BeginFrame deals them out: each call
 * takes the next share of the queue, and the queries answer for the frame so begun.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(InputTest, TwoTapsInOneFrameArriveOneAfterTheOtherEachInItsPlace) {
    using enum InputEvent::Kind;
    const Vec2 places[] = {{10, 10}, {50, 50}};
    Input input;
    for (const Vec2 place : places)
        for (const auto kind : {PointerMove, PointerDown, PointerUp})
            input.Push({.kind = kind, .position = place});

    for (const Vec2 place : places) {
        // Each frame takes three of the six queued events, as the move to (50, 50) waits until the
        // first tap has been seen.
        input.BeginFrame();
        EXPECT_TRUE(input.WasPressed() && input.WasReleased() && !input.IsHeld());
        EXPECT_EQ(input.PointerPosition(), place);
    }
    input.BeginFrame();
    EXPECT_TRUE(input.Events().empty());
}

TEST(InputTest, ADragStartsWhereItWasPressedAndAStrayReleaseIsDropped) {
    using enum InputEvent::Kind;
    Input input;
    input.Push({.kind = PointerUp, .position = {1, 1}});
    input.Push({.kind = PointerDown, .position = {5, 5}});
    input.Push({.kind = PointerMove, .position = {9, 9}});

    input.BeginFrame();
    // The release at (1, 1) has no press before it, and the move to (9, 9) waits for the next
    // frame.
    EXPECT_FALSE(input.WasReleased());
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 5));
    input.BeginFrame();
    EXPECT_TRUE(input.IsHeld() && !input.WasPressed());
    EXPECT_EQ(input.PointerPosition(), Vec2(9, 9));
}

} // namespace
} // namespace quorin
