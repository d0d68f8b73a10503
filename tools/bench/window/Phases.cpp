#include "Phases.h"

#include "Processes.h"
#include "bench/PeakMemory.h"
#include "engine/base/Format.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace quorin::window_bench {

namespace fs = std::filesystem;

/// Before the first of the states taken in turns: a turn taken two seconds after the hall opened cost 2 to
/// 5 points more than the next few, which the state measured first alone would pay.
constexpr double kWarmUpSeconds = 5;

/// A small window that takes the focus away, far from the measured one.
int RunDecoy() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Decoy", 0, 0, 64, 64, SDL_WINDOW_BORDERLESS);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}

/// A still window over the whole display.
int RunCover() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_DisplayMode display{};
    SDL_GetDesktopDisplayMode(0, &display);
    SDL_Window* window = SDL_CreateWindow("Cover", 0, 0, display.w, display.h, SDL_WINDOW_BORDERLESS);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    for (SDL_Event event;;) {
        SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT)
            break;
    }
    return EXIT_SUCCESS;
}

std::vector<Phase> Phases(unsigned long window) {
    const std::string id = std::to_string(window);
    std::vector<Phase> phases = {
        {"focused", [id] { Shell("xdotool windowraise " + id + " windowfocus " + id); }, [] {}},
    };
    auto helper = std::make_shared<pid_t>(0);
    const auto runHelper = [helper](const char* kind) {
        return [helper, kind] { *helper = Spawn({SelfProgram(), kind}); };
    };
    const auto stopHelper = [helper] { Stop(*helper); };
    phases.push_back({"unfocused", runHelper("--decoy"), stopHelper});
    phases.push_back({"covered", runHelper("--cover"), stopHelper});
    // There is no window manager to ask, so this does what one does: the window is unmapped.
    phases.push_back({"minimised", [id] { Shell("xdotool windowunmap " + id); },
                      [id] { Shell("xdotool windowmap " + id + " windowfocus " + id); }});
    return phases;
}

/// Focused and unfocused are measured in turns, a slice of the time at a time: the furnished hall grows
/// busier in its first minute as the guests come in, fast at first and then more slowly, which measuring
/// one state wholly before the other would charge to the second. The turns go in the order of the
/// Thue-Morse sequence (A B B A B A A B), whose two halves have the same sums of times and of their
/// squares, so that a drift that slows down is shared out as evenly as a steady one; in the order
/// A B B A A B B A, a drift that slows down is charged to B.
constexpr int kSlices = 8;

MeasureOptions& Measuring() {
    static MeasureOptions options;
    return options;
}

/// Whether the n-th turn goes to the second state: the parity of n's one bits.
constexpr bool IsSecondsTurn(int slice) {
    return std::popcount(static_cast<unsigned>(slice)) % 2 == 1;
}

/// Whether both states' turns have the same sum of their times and of the squares of their times.
constexpr bool SharesADriftEvenly(int slices) {
    long long sums[2][2] = {};
    for (int slice = 0; slice < slices; ++slice) {
        sums[IsSecondsTurn(slice)][0] += slice;
        sums[IsSecondsTurn(slice)][1] += slice * slice;
    }
    return sums[0][0] == sums[1][0] && sums[0][1] == sums[1][1];
}
static_assert(SharesADriftEvenly(kSlices), "the turns must share a slowing drift evenly");

/// Time on a core of each of this process's threads, in seconds, by what the thread is: the game's own
/// thread, the sound's, the graphics driver's, the saves', the bench's measuring thread, and the rest.
std::map<std::string, double> CpuSecondsByThread(pid_t measuringThread) {
    std::map<std::string, double> seconds;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::ifstream schedstat(task.path() / "schedstat");
        std::string name;
        double onCpuNs = 0;
        std::getline(comm, name);
        if (!(schedstat >> onCpuNs))
            continue;
        const pid_t id = std::stoi(task.path().filename().string());
        const std::string kind = id == getpid()                 ? "game"
                                 : id == measuringThread        ? "bench"
                                 : name.starts_with("SDLAudio") ? "sound"
                                 : name.starts_with("llvmpipe") ? "driver"
                                 : name == "save"               ? "save"
                                                                : "other";
        seconds[kind] += onCpuNs / 1e9;
    }
    return seconds;
}

void MeasurePhases(const std::vector<Phase>& phases, const std::atomic<int>& draws, double seconds) {
    struct Tally {
        double cpu = 0;
        double elapsed = 0;
        int draws = 0;
        std::map<std::string, double> byThread;
    };
    const pid_t self = static_cast<pid_t>(gettid());
    const bool isByThread = Measuring().isByThread;
    std::map<std::string, Tally> tallies;
    const auto measure = [&](const Phase& phase, double span, double settle) {
        phase.enter();
        Sleep(settle);
        const auto threadsBefore = isByThread ? CpuSecondsByThread(self) : std::map<std::string, double>();
        const double cpuBefore = CpuSeconds();
        const int drawsBefore = draws;
        const auto start = Stopwatch::now();
        Sleep(span);
        Tally& tally = tallies[phase.name];
        tally.elapsed += std::chrono::duration<double>(Stopwatch::now() - start).count();
        tally.cpu += CpuSeconds() - cpuBefore;
        tally.draws += draws - drawsBefore;
        if (isByThread) {
            for (const auto& [kind, after] : CpuSecondsByThread(self)) {
                const auto before = threadsBefore.find(kind);
                tally.byThread[kind] += after - (before == threadsBefore.end() ? 0 : before->second);
            }
        }
        phase.leave();
    };
    const auto isTaken = [](const Phase& phase) {
        return phase.name == "focused" || phase.name == "unfocused";
    };
    std::vector<const Phase*> order;
    for (const Phase& phase : phases)
        if (isTaken(phase))
            order.push_back(&phase);
    if (order.size() > 1 && order.front()->name != Measuring().lead)
        std::ranges::reverse(order);
    const bool isInTurns = order.size() > 1;
    for (int slice = 0; slice < (isInTurns ? kSlices : 1); ++slice) {
        const Phase& phase = *order[isInTurns && IsSecondsTurn(slice) ? 1 : 0];
        measure(phase, isInTurns ? 2 * seconds / kSlices : seconds, slice == 0 ? kWarmUpSeconds : 1);
    }
    for (const Phase& phase : phases)
        if (!isTaken(phase))
            measure(phase, seconds, kSettleSeconds);
    for (const Phase& phase : phases) {
        const Tally& tally = tallies[phase.name];
        std::cout << Format("{} cpu_pct {:.2f} fps {:.2f}\n", phase.name, 100 * tally.cpu / tally.elapsed,
                            tally.draws / tally.elapsed);
        for (const auto& [kind, cpu] : tally.byThread)
            std::cout << Format("{}.{} cpu_pct {:.3f}\n", phase.name, kind, 100 * cpu / tally.elapsed);
    }
    std::cout << Format("all peak_mib {:.1f}\n", PeakMemoryMib()) << std::flush;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace quorin::window_bench
