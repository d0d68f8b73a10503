/*
 * Gathers the system calls the bench rests on: the steady clock, processor time, child processes,
 * and sizes as text. Both processor times are running totals, so a load is the difference between
 * two readings. A process started by Spawn is handed to Stop, which ends it and collects its exit
 * status.
 */
#include "Processes.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/base/Format.h"

extern char** environ;

namespace quorin::window_bench {

namespace fs = std::filesystem;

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
    // The values begin at the line's third field, so indexes 11 and 12 are fields 14 and 15, user
    // and system time in clock ticks. At 100 ticks a second, 250 and 50 make 3 seconds.
    return (std::stod(values[11]) + std::stod(values[12])) / ticks;
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

/// Starts a program with its output on a pipe, or on the bench's own output when `output` is null.
pid_t Spawn(const std::vector<std::string>& arguments, FILE** output) {
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the spawn call; the list must end
    // in a null.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output) {
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        // In the child, standard output becomes the pipe's write end, and the read end, which only
        // the parent uses, is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    pid_t process = 0;
    // Looks the program up on PATH and returns an error number instead of setting errno, so the
    // result can be checked after the clean-up below.
    const int failed = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        // While the parent held a write end, its reader would never see the end of the output,
        // even after the child had exited.
        close(pipeEnds[1]);
        *output = fdopen(pipeEnds[0], "r");
    }
    if (failed != 0)
        throw std::runtime_error("cannot start " + arguments.front());
    return process;
}

void Stop(pid_t process) {
    kill(process, SIGTERM);
    // Blocks until the process has ended, and reaps it so that no zombie is left.
    waitpid(process, nullptr, 0);
}

std::string SelfProgram() {
    // The link names the running executable whatever the working directory, so the bench can start
    // itself again as a helper.
    return fs::read_symlink("/proc/self/exe").string();
}

std::string SizeText(glm::ivec2 size) {
    return Format("{}x{}", size.x, size.y);
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    // Both numbers must be read: "1280x720" gives 2, while "1280" gives 1 and throws.
    if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2)
        throw std::runtime_error("not a size: " + text);
    return size;
}

} // namespace quorin::window_bench
