/*
 * Spawns the playtest program from ProgramFolder with its standard output redirected, and hands
 * back the process id without waiting.
 */
#include "support/ChildGame.h"

#include "engine/host/Files.h"

#include <spawn.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorin {

pid_t StartPlaytest(const std::filesystem::path& dataFolder, const std::filesystem::path& script, int output,
                    int alsoClose) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these actions in the order they were added: it first copies output onto
    // its standard output, then closes the other descriptor.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (alsoClose >= 0)
        posix_spawn_file_actions_addclose(&actions, alsoClose);
    const std::string program = (ProgramFolder() / "playtest").string();
    const std::string folder = dataFolder.string();
    const std::string lines = script.string();
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                                    const_cast<char*>(folder.c_str()), const_cast<char*>(lines.c_str()),
                                    nullptr};
    pid_t process = 0;
    // The argument strings are locals that stay alive through this call. It returns an error
    // number instead of setting errno.
    const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("playtest does not start");
    return process;
}

} // namespace quorin
