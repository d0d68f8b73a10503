// What a player pays for the game in a real window: the share of a core, the pictures drawn each second and
// the peak memory, idle on the title and in the furnished hall, beside a bare SDL window and, when it is
// installed, beside OpenTTD's menu, all in one run and in turns. Also the time from launch to the first
// picture, each start in a process of its own. A benchmark: it judges nothing, and docs/MEASURES.md reads
// its figures against the targets.
//
// The same for one busy scene of each wing (WingScenes.h), on a copy of a game with every wing open.
//
// It needs an X display, for instance: xvfb-run -a -s '-screen 0 1920x1280x24' build/release/window_bench
#include "WingScenes.h"
#include "app/DesktopGame.h"
#include "app/options/LaunchOptions.h"
#include "bench/PeakMemory.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "playtest/EnterGame.h"
#include "playtest/GameDriver.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quorin {
namespace {

using Stopwatch = std::chrono::steady_clock;
namespace fs = std::filesystem;

/// Time for a window to come up, and for a change of its state to settle, before measuring.
constexpr double kSettleSeconds = 2;
/// Before the first of the states taken in turns: a turn taken two seconds after the hall opened cost 2 to
/// 5 points more than the next few, which the state measured first alone would pay.
constexpr double kWarmUpSeconds = 5;
constexpr double kPeerStartSeconds = 6;
constexpr int kFramesPerSecond = 60;

std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Stopwatch::now().time_since_epoch()).count();
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Of all the process's threads: the graphics driver draws on several.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// User and system time of another process and all its threads.
double CpuSecondsOf(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold blanks; the fields are counted after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    if (values.size() < 13)
        return 0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (std::stod(values[11]) + std::stod(values[12])) / ticks;
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

/// Starts a program with its output on a pipe, or on the bench's own output when `output` is null.
pid_t Spawn(const std::vector<std::string>& arguments, FILE** output = nullptr) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output) {
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    pid_t process = 0;
    const int failed = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipeEnds[1]);
        *output = fdopen(pipeEnds[0], "r");
    }
    if (failed != 0)
        throw std::runtime_error("cannot start " + arguments.front());
    return process;
}

void Stop(pid_t process) {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

std::string SelfProgram() {
    return fs::read_symlink("/proc/self/exe").string();
}

std::string SizeText(glm::ivec2 size) {
    return Format("{}x{}", size.x, size.y);
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2)
        throw std::runtime_error("not a size: " + text);
    return size;
}

unsigned long X11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("not an X11 window");
    return info.info.x11.window;
}

// ---- The states a window is measured in, made as a desktop would make them ----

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

struct Phase {
    std::string name;
    std::function<void()> enter;
    std::function<void()> leave;
};

std::vector<Phase> Phases(unsigned long window, bool isGame) {
    const std::string id = std::to_string(window);
    std::vector<Phase> phases = {
        {"focused", [id] { Shell("xdotool windowraise " + id + " windowfocus " + id); }, [] {}},
    };
    if (!isGame)
        return phases;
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

/// How a run is measured, from the command line.
struct MeasureOptions {
    /// The state measured first of the two taken in turns.
    std::string lead = "focused";
    /// Also each state's share of a core by thread.
    bool isByThread = false;
};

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

/// Measures each state on its own thread while the window runs, prints a line for each, and ends the run.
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

// ---- The floor: a bare window that clears its picture sixty times a second ----

SDL_Renderer* OpenBareWindow(glm::ivec2 size, SDL_Window** window) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    *window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = *window ? SDL_CreateRenderer(*window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer)
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    return renderer;
}

void DrawBare(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x24, 0x50, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int RunBare(glm::ivec2 size, double seconds) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenBareWindow(size, &window);
    std::atomic<int> draws = 0;
    std::thread measuring(MeasurePhases, Phases(X11Window(window), false), std::cref(draws), seconds);
    auto next = Stopwatch::now();
    for (bool isRunning = true; isRunning;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            isRunning = isRunning && event.type != SDL_QUIT;
        DrawBare(renderer);
        ++draws;
        next += std::chrono::nanoseconds(std::nano::den / kFramesPerSecond);
        std::this_thread::sleep_until(next);
    }
    measuring.join();
    return EXIT_SUCCESS;
}

/// Prints when the middle of this process's window named `title` first shows a colour. Until a program
/// draws in it, a new window shows what was there before, which on a bare display is its black and white
/// weave.
std::thread WatchFirstPicture(std::string title) {
    return std::thread([title = std::move(title)] {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        // Windows of other programs come and go while they are looked at.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        const auto deadline = Stopwatch::now() + std::chrono::seconds(30);
        for (bool isFound = false; !isFound && Stopwatch::now() < deadline;) {
            ::Window root = 0;
            ::Window parent = 0;
            ::Window* children = nullptr;
            unsigned count = 0;
            XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
            for (unsigned at = 0; at < count && !isFound; ++at) {
                char* name = nullptr;
                XWindowAttributes attributes{};
                if (!XFetchName(display, children[at], &name))
                    continue;
                const bool isOurs = title == name;
                XFree(name);
                if (!isOurs || !XGetWindowAttributes(display, children[at], &attributes) ||
                    attributes.map_state != IsViewable)
                    continue;
                XImage* image = XGetImage(display, children[at], attributes.width / 2, attributes.height / 2,
                                          1, 1, AllPlanes, ZPixmap);
                if (!image)
                    continue;
                const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
                XDestroyImage(image);
                if (pixel != 0 && pixel != 0xffffff) {
                    std::cout << "first_picture_ns " << MonotonicNs() << '\n' << std::flush;
                    isFound = true;
                }
            }
            if (children)
                XFree(children);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        XCloseDisplay(display);
    });
}

int RunBareFirstPicture(glm::ivec2 size) {
    std::thread watch = WatchFirstPicture("Bare");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenBareWindow(size, &window);
    // Half a second, by which it has been seen.
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
        DrawBare(renderer);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFramesPerSecond));
    }
    watch.join();
    return EXIT_SUCCESS;
}

// ---- The game, started as the shipped program starts it ----

bool IsShown(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

bool TapOn(std::string_view name) {
    for (const Ref<Node>& node : Sight::FindShown(name))
        if (const std::optional<Vec2> point = Sight::FindTapPoint(*node)) {
            for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
                App::Get<Input>().Push({.kind = kind, .position = Sight::FlipY(*point)});
            return true;
        }
    return false;
}

bool IsInHall() {
    return IsShown("Window_Main") && !IsShown("Window_Start") && !IsShown("BlockClick");
}

/// A picture of the window as the display shows it, once it has settled, before it is measured.
void MeasureAfterShot(unsigned long window, const std::atomic<int>& draws, double seconds, fs::path shot) {
    if (!shot.empty()) {
        Sleep(kSettleSeconds);
        Shell(Format("import -window {} '{}'", window, shot.string()));
    }
    MeasurePhases(Phases(window, true), draws, seconds);
}

int RunGame(const std::string& subject, glm::ivec2 size, const fs::path& data, double seconds,
            const fs::path& shot) {
    LaunchOptions options{.dataFolder = data, .size = size};
    std::atomic<int> draws = 0;
    std::thread measuring;
    int frames = 0;
    int lastTap = 0;
    const bool isInside = subject != "title";
    std::optional<WingWalk> walk;
    if (IsWingSubject(subject))
        walk.emplace(subject);
    // The walk to a wing begins in the open hall, and goes on through whatever opens over it.
    bool isWalking = false;
    bool isLost = false;
    const auto afterStep = [&] {
        ++frames;
        if (frames == kFramesPerSecond * 60 && !measuring.joinable() && !walk) {
            std::cerr << "window_bench: not ready after a minute\n";
            Sight::Dump(std::cerr);
        }
        if (measuring.joinable() || isLost || (!IsShown("Btn_EnterGame") && subject == "title"))
            return;
        // The title takes taps only once it has come up; until the hall is open, it is tapped again.
        if (isInside && IsShown("Btn_EnterGame") && frames - lastTap >= kFramesPerSecond) {
            lastTap = frames;
            TapOn("Btn_EnterGame");
        }
        isWalking = isWalking || (walk && IsInHall());
        if (isInside && !IsInHall() && !isWalking)
            return;
        try {
            if (walk && !walk->Step())
                return;
        } catch (const std::exception& error) {
            std::cerr << "window_bench: " << error.what() << '\n';
            Sight::Dump(std::cerr);
            isLost = true;
            App::Get<Device>().RequestQuit();
            return;
        }
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        // The bare window and the peers open at the size asked; a display too small for the game's would
        // shrink it, and the game would be measured drawing fewer pixels than they.
        glm::ivec2 opened{};
        SDL_GetWindowSize(window, &opened.x, &opened.y);
        if (opened != size) {
            std::cerr << "window_bench: the game's window opened at " << SizeText(opened) << ", not "
                      << SizeText(size) << ": the display is too small for it\n";
            isLost = true;
            App::Get<Device>().RequestQuit();
            return;
        }
        measuring = std::thread(MeasureAfterShot, X11Window(window), std::cref(draws), seconds, shot);
    };
    PlayOnDesktop(options, {.afterStep = afterStep, .afterDraw = [&] { ++draws; }});
    if (measuring.joinable())
        measuring.join();
    return isLost ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunGameFirstPicture(glm::ivec2 size, const fs::path& data) {
    LaunchOptions options{.dataFolder = data, .size = size};
    // The window shows its backdrop before the game draws anything, and again as the game's loop begins:
    // the picture after that is the game's first scene.
    std::thread watch = WatchFirstPicture("Quorin");
    int shown = 0;
    PlayOnDesktop(options, {.afterDraw = [&] {
                      if (++shown < 2)
                          return;
                      std::cout << "first_scene_ns " << MonotonicNs() << '\n' << std::flush;
                      App::Get<Device>().RequestQuit();
                  }});
    watch.join();
    return EXIT_SUCCESS;
}

// ---- The run: every subject in turns, on a copy of one furnished cafe ----

/// A returning player's cafe: every decoration at its best, every game, all the staff, regular guests.
void FurnishCafe(const fs::path& data) {
    GameDriver game;
    game.Options().game.dataFolder = data;
    game.Options().now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    game.Launch();
    EnterGame(game);
    BuyEverything(game);
    PlayLine(game, "dismiss");
    game.Wait(60);
    game.Quit();
}

using Figures = std::map<std::string, std::vector<double>>;

/// Runs one subject in a process of its own and files what it prints under "subject_phase_figure@size".
void MeasureSubject(const std::string& subject, glm::ivec2 size, const fs::path& cafe, double seconds,
                    const fs::path& shots, Figures& figures) {
    const fs::path data = fs::path(cafe).concat("-run");
    fs::remove_all(data);
    fs::copy(cafe, data, fs::copy_options::recursive);
    FILE* output = nullptr;
    std::vector<std::string> arguments = {
        SelfProgram(),           "--subject", subject,      "--size", SizeText(size), "--seconds",
        std::to_string(seconds), "--data",    data.string()};
    if (!shots.empty())
        arguments.insert(arguments.end(),
                         {"--shot", (shots / Format("{}-{}.png", subject, SizeText(size))).string()});
    arguments.insert(arguments.end(),
                     {"--lead", Measuring().lead, "--threads", Measuring().isByThread ? "yes" : "no"});
    const pid_t process = Spawn(arguments, &output);
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        char phase[64];
        char first[64];
        char second[64];
        double a = 0;
        double b = 0;
        const int read = std::sscanf(line, "%63s %63s %lf %63s %lf", phase, first, &a, second, &b);
        const std::string prefix = subject + "_" + phase + "_";
        if (read >= 3)
            figures[prefix + first + "@" + SizeText(size)].push_back(a);
        if (read == 5)
            figures[prefix + second + "@" + SizeText(size)].push_back(b);
    }
    std::fclose(output);
    waitpid(process, nullptr, 0);
    fs::remove_all(data);
}

/// OpenTTD's own main menu, with its title game running behind it, measured from outside.
void MeasurePeer(const std::string& peer, glm::ivec2 size, double seconds, Figures& figures) {
    const pid_t process = Spawn({peer, "-r", SizeText(size), "-s", "null", "-m", "null"});
    Sleep(kPeerStartSeconds);
    const double cpuBefore = CpuSecondsOf(process);
    const auto start = Stopwatch::now();
    Sleep(seconds);
    const double elapsed = std::chrono::duration<double>(Stopwatch::now() - start).count();
    figures["openttd_focused_cpu_pct@" + SizeText(size)].push_back(100 * (CpuSecondsOf(process) - cpuBefore) /
                                                                   elapsed);
    figures["openttd_all_peak_mib@" + SizeText(size)].push_back(PeakMemoryMib(std::to_string(process)));
    Stop(process);
}

/// From launch to the first picture and to the first scene, in ms; the bare window's scene is its picture.
std::pair<double, double> FirstPictureMs(const std::string& subject, const fs::path& cafe) {
    const fs::path data = fs::path(cafe).concat("-run");
    fs::remove_all(data);
    fs::copy(cafe, data, fs::copy_options::recursive);
    FILE* output = nullptr;
    const std::int64_t start = MonotonicNs();
    const pid_t process =
        Spawn({SelfProgram(), "--first", subject, "--size", "640x1136", "--data", data.string()}, &output);
    std::int64_t shown = 0;
    std::int64_t scene = 0;
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        std::sscanf(line, "first_picture_ns %ld", &shown);
        std::sscanf(line, "first_scene_ns %ld", &scene);
    }
    std::fclose(output);
    waitpid(process, nullptr, 0);
    fs::remove_all(data);
    const auto since = [&](std::int64_t at) { return at ? static_cast<double>(at - start) / 1e6 : 0; };
    return {since(shown), since(scene ? scene : shown)};
}

/// Debian installs it among the games, which are not always on the path.
std::string FindPeer() {
    for (const char* place : {"/usr/games/openttd", "/usr/local/games/openttd"})
        if (fs::exists(place))
            return place;
    return Shell("command -v openttd >/dev/null") == 0 ? "openttd" : "";
}

void PrintFigures(const Figures& figures) {
    std::cout << "figure min median max\n";
    for (auto [name, values] : figures) {
        std::ranges::sort(values);
        std::cout << Format("{} {:.2f} {:.2f} {:.2f}\n", name, values.front(), values[values.size() / 2],
                            values.back());
    }
}

int RunAll(int rounds, double seconds, const std::vector<glm::ivec2>& sizes, bool hasWings,
           const fs::path& shots) {
    const fs::path cafe = fs::temp_directory_path() / Format("window_bench_{}", getpid());
    FurnishCafe(cafe);
    const fs::path wings = fs::path(cafe).concat("-wings");
    if (hasWings && rounds > 0)
        FurnishWings(wings);
    Figures figures;
    const std::string peer = FindPeer();
    for (int round = 0; round < rounds; ++round)
        for (const glm::ivec2 size : sizes) {
            for (const char* subject : {"bare", "title", "hall"})
                MeasureSubject(subject, size, cafe, seconds, shots, figures);
            for (const std::string_view subject :
                 hasWings ? WingSubjects() : std::span<const std::string_view>())
                MeasureSubject(std::string(subject), size, wings, seconds, shots, figures);
            if (!peer.empty())
                MeasurePeer(peer, size, seconds, figures);
            std::cerr << Format("round {} at {} done\n", round + 1, SizeText(size));
        }
    constexpr int kStarts = 10;
    for (int start = 0; start < kStarts; ++start)
        for (const char* subject : {"bare", "game"}) {
            const auto [picture, scene] = FirstPictureMs(subject, cafe);
            figures[Format("{}_first_picture_ms", subject)].push_back(picture);
            if (std::string_view(subject) == "game")
                figures["game_first_scene_ms"].push_back(scene);
        }
    std::vector<double> ratios;
    for (int start = 0; start < kStarts; ++start)
        ratios.push_back(figures["game_first_picture_ms"][start] / figures["bare_first_picture_ms"][start]);
    figures["first_picture_ratio"] = ratios;
    fs::remove_all(cafe);
    fs::remove_all(wings);
    PrintFigures(figures);
    return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    std::vector<glm::ivec2> sizes;
    for (int at = 1; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--decoy")
            return RunDecoy();
        if (option == "--cover")
            return RunCover();
        if (at + 1 >= argc)
            throw std::runtime_error("usage: window_bench [--rounds N] [--seconds S] [--size WxH]... "
                                     "[--wings yes|no] [--shots FOLDER] [--lead focused|unfocused] "
                                     "[--threads yes|no]");
        if (option == "--size")
            sizes.push_back(ParseSize(argv[at + 1]));
        options[option] = argv[++at];
    }
    if (sizes.empty())
        sizes = {{1280, 720}, {640, 1136}};
    if (options.contains("--lead"))
        Measuring().lead = options["--lead"];
    if (Measuring().lead != "focused" && Measuring().lead != "unfocused")
        throw std::runtime_error("--lead takes focused or unfocused");
    Measuring().isByThread = options["--threads"] == "yes";
    const double seconds = options.contains("--seconds") ? std::stod(options["--seconds"]) : 5;
    const fs::path data = options["--data"];
    if (options.contains("--subject")) {
        const std::string subject = options["--subject"];
        return subject == "bare" ? RunBare(sizes.front(), seconds)
                                 : RunGame(subject, sizes.front(), data, seconds, options["--shot"]);
    }
    // A furnished cafe left in a folder, to run one subject by hand, under a profiler for instance.
    if (options.contains("--furnish")) {
        FurnishCafe(options["--furnish"]);
        return EXIT_SUCCESS;
    }
    if (options.contains("--furnish-wings")) {
        FurnishWings(options["--furnish-wings"]);
        return EXIT_SUCCESS;
    }
    if (options.contains("--first"))
        return options["--first"] == "bare" ? RunBareFirstPicture(sizes.front())
                                            : RunGameFirstPicture(sizes.front(), data);
    if (!options["--shots"].empty())
        fs::create_directories(options["--shots"]);
    return RunAll(options.contains("--rounds") ? std::stoi(options["--rounds"]) : 3, seconds, sizes,
                  options["--wings"] != "no", options["--shots"]);
}

} // namespace
} // namespace quorin

int main(int argc, char** argv) {
    try {
        return quorin::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "window_bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
