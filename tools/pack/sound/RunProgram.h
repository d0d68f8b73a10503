#pragma once

#include <string>
#include <vector>

namespace quorin {

/// Runs a program from the search path, without a shell, and answers what it printed. Throws when
/// it is not installed or fails.
std::string RunProgram(std::vector<std::string> arguments);

} // namespace quorin
