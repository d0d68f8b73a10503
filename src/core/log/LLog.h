#pragma once

#include <string>
#include <string_view>

namespace quorin {

enum class DebugLogLevelEnum { Verbose = 10, Debug = 20, Info = 30, Warning = 40, Error = 50, Fatal = 60 };

/// The game's logger. A line reads "[tag] text", in the colour of its level. Any thread may log.
class LLog {
public:
    static void v(std::string_view text) { print(DebugLogLevelEnum::Verbose, "verbose", text); }
    static void d(std::string_view text) { print(DebugLogLevelEnum::Debug, "debug", text); }
    static void i(std::string_view tag, std::string_view text) { print(DebugLogLevelEnum::Info, tag, text); }
    static void w(std::string_view tag, std::string_view text) {
        print(DebugLogLevelEnum::Warning, tag, text);
    }
    static void e(std::string_view tag, std::string_view text) { print(DebugLogLevelEnum::Error, tag, text); }
    /// Throws instead of writing, so that the caller's work ends here; but returns while logging is off.
    static void f(std::string_view tag, std::string_view text) { print(DebugLogLevelEnum::Fatal, tag, text); }

    static void print(DebugLogLevelEnum level, std::string_view tag, std::string_view text);

    /// Logs an error unless `condition` holds. Returns true when it did log: `if (LLog::Assert(...))
    /// return;`.
    static bool Assert(bool condition, std::string_view ifNotMet);

    static bool IsEnabled();
    static void SetEnabled(bool enable);

    /// Wraps each line in a colour tag and joins the lines into one.
    static std::string FormatWithColor(std::string_view text, std::string_view htmlColor);
};

} // namespace quorin
