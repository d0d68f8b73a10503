#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::LLogUtility {

/// The current call stack, innermost first, each frame as "at NAME ". A function that the program does not
/// export is named by its offset, which `addr2line` resolves.
std::vector<std::string> GetStackTraces(bool ignoreSelfCall);

/// The caller's stack on one line, for an error message that must say who asked.
std::string GetStackTracePath(std::string_view separator);

} // namespace quorin::LLogUtility
