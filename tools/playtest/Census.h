#pragma once

#include <cstddef>
#include <string>

namespace quorin {

/// How much the running game holds: what keeps growing over hours of play is a leak.
struct Census {
    std::size_t nodes = 0;
    std::size_t timers = 0;
    std::size_t routines = 0;
    /// Of the game's events and of the named notifications together.
    std::size_t listeners = 0;
    /// Entries on every signal's list, those of owners that are gone included.
    std::size_t signalListeners = 0;

    static Census Take();
    std::string ToString() const;
};

} // namespace quorin
