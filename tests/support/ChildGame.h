#pragma once

#include <filesystem>
#include <sys/types.h>

namespace quorin {

/// Starts playtest in a process of its own on a data folder and a script, with its standard output written to
/// `output` (closed in the child if `alsoClose` is given, such as a pipe's other end). Throws if it cannot
/// start; the caller waits for the process.
pid_t StartPlaytest(const std::filesystem::path& dataFolder, const std::filesystem::path& script, int output,
                    int alsoClose = -1);

} // namespace quorin
