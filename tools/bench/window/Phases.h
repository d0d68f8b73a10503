#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace quorin::window_bench {

// The states a window is measured in, made as a desktop would make them.

/// A small window that takes the focus away, far from the measured one.
int RunDecoy();
/// A still window over the whole display.
int RunCover();

struct Phase {
    std::string name;
    std::function<void()> enter;
    std::function<void()> leave;
};

/// Focused, unfocused, covered and minimised, each entered and left as a desktop would do it.
std::vector<Phase> Phases(unsigned long window);

/// How a run is measured, from the command line.
struct MeasureOptions {
    /// The state measured first of the two taken in turns.
    std::string lead = "focused";
    /// Also each state's share of a core by thread.
    bool isByThread = false;
};

MeasureOptions& Measuring();

/// Measures each state on its own thread while the window runs, prints a line for each and the peak memory,
/// and ends the run.
void MeasurePhases(const std::vector<Phase>& phases, const std::atomic<int>& draws, double seconds);

} // namespace quorin::window_bench
