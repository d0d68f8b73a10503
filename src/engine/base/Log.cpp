/*
 * Passes log lines to the App's sink or else to standard error, and shortens quoted texts.
 */
#include "engine/base/Log.h"

#include "engine/base/App.h"

#include <cstdio>

namespace quorin {

void WriteLog(Severity severity, std::string_view line) {
    if (App::Exists() && App::Current().WriteToSink(severity, line))
        return;
    if (severity >= Severity::Warning)
        fmt::print(stderr, "{}\n", line);
}

std::string CutForLog(std::string_view text, std::size_t longest) {
    if (text.size() <= longest)
        return std::string(text);
    // This is the first byte left out. If a three-byte character fills bytes 3 to 5 and `longest`
    // is 4, the cut moves back to 3.
    std::size_t end = longest;
    // Not inside a character of UTF-8.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}... ({} more bytes)", text.substr(0, end), text.size() - end);
}

void LogException(std::string_view what, const std::exception& error) {
    LogError("Exception in {}: {}", what, error.what());
}

} // namespace quorin
