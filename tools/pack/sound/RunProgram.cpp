/*
 * Starts a child process with its output sent to a file in a scratch folder, waits for it to end,
 * and returns what the file holds. If the child fails, the same text goes into the error instead.
 */
#include "pack/sound/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "pack/PackFiles.h"

namespace quorin {

std::string RunProgram(std::vector<std::string> arguments) {
    // The spare last slot stays null, which marks the end of the list.
    std::vector<char*> pointers(arguments.size() + 1, nullptr);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        pointers[index] = arguments[index].data();
    }

    const ScratchFolder scratch;
    const std::filesystem::path printed = scratch / "printed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    // Must follow the opening, or errors would miss the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        throw std::runtime_error("cannot start " + arguments[0] + "; is it installed?");
    }

    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(arguments[0] + " failed: " + ReadWholeFile(printed));
    }
    return ReadWholeFile(printed);
}

} // namespace quorin
