/*
 * Checks that the engine-wide total of listener entries goes up and down with the signals that
 * hold them. The fixture notes the total at its start, and Held gives the change since then. The
 * tests add, remove, copy and move, and compare Held after the steps.
 */
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace quorin {
namespace {

struct Listener : Object {
    void Hear() {}
    void HearNumber(int) {}
};

/// The engine-wide count of listener entries, taken from where a test starts.
class SignalCountTest : public testing::Test {
protected:
    std::ptrdiff_t Held() const {
        // Both totals are unsigned, so they are cast before the subtraction: an entry given back
        // twice then shows as -1 and not as a huge number.
        return static_cast<std::ptrdiff_t>(SignalListeners::Total()) - static_cast<std::ptrdiff_t>(m_Before);
    }

private:
    std::size_t m_Before = SignalListeners::Total();
};

TEST_F(SignalCountTest, FollowsAddsRemovesAndClears) {
    Listener first;
    Listener second;
    {
        Signal<> signal;
        signal.Add(&first, &Listener::Hear);
        signal.Add(&first, &Listener::Hear);
        EXPECT_EQ(Held(), 1) << "a listener already on the list is not counted twice";
        signal.Add(nullptr);
        EXPECT_EQ(Held(), 1) << "an empty callback is not taken";
        signal.Add(&second, &Listener::Hear);
        signal.Add([] {});
        EXPECT_EQ(Held(), 3);
        signal.Remove(&first, &Listener::Hear);
        // Removing a listener that is no longer on the list changes nothing: 3 entries become 2,
        // not 1.
        signal.Remove(&first, &Listener::Hear);
        EXPECT_EQ(Held(), 2);
        signal.RemoveAllOf(&second);
        EXPECT_EQ(Held(), 1);
        signal.Clear();
        EXPECT_EQ(Held(), 0);

        std::optional<Listener> gone{std::in_place};
        signal.Add(&*gone, &Listener::Hear);
        // The signal is not told that the owner dies, so the count stays until an add clears the
        // entry out.
        gone.reset();
        EXPECT_EQ(Held(), 1) << "the entry of an owner that is gone still takes room";
        signal.Add(&first, &Listener::Hear);
        EXPECT_EQ(Held(), 1) << "the next add erases the dead entry";
        signal.Add(&second, &Listener::Hear);
    }
    EXPECT_EQ(Held(), 0) << "a destroyed signal gives back its entries";
}

TEST_F(SignalCountTest, FollowsCopiesAndMoves) {
    Listener listener;
    Signal<int> source;
    source.Add(&listener, &Listener::HearNumber);
    source.Add([](int) {});
    {
        Signal<int> copy = source;
        // Two entries in the source and two of the copy's own.
        EXPECT_EQ(Held(), 4);
        Signal<int> moved = std::move(copy);
        EXPECT_EQ(Held(), 4);
        EXPECT_TRUE(copy.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved-from signal is left empty
        moved = source;
        EXPECT_EQ(Held(), 4) << "a copy over a full signal drops what it held";
        const Signal<int>& same = moved;
        // Assigning a signal to itself must not drop the entries before they are copied.
        moved = same;
        EXPECT_EQ(Held(), 4);
        copy = std::move(moved);
        EXPECT_EQ(Held(), 4);
        copy = Signal<int>();
        EXPECT_EQ(Held(), 2) << "a move over a full signal drops what it held";

        // A list of signals that grows moves them into new room.
        std::vector<Signal<int>> signals(1, source);
        for (int i = 0; i < 20; ++i)
            signals.push_back(source);
        // The source's 2 and two for each of the 21 signals, 44 in all, whatever moves the growing
        // took.
        EXPECT_EQ(Held(), 2 + 21 * 2);
    }
    EXPECT_EQ(Held(), 2);
}

} // namespace
} // namespace quorin
