#pragma once

#include "engine/base/Format.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorin {

enum class Severity { Debug, Info, Warning, Error };

/// Where an App's log lines go. Lines arrive one at a time, but from any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(Severity severity, std::string_view line) = 0;
};

/// Without an App or a sink, warnings and errors go to standard error.
void WriteLog(Severity severity, std::string_view line);

/// How much of a text a log line quotes. Texts in log lines often come from outside (a file, a reply, a
/// table), and one of many megabytes would flood the log.
inline constexpr std::size_t kLongestLogQuote = 300;

/// The text, or its first `longest` bytes up to a character's start and a note of how much is left out.
std::string CutForLog(std::string_view text, std::size_t longest = kLongestLogQuote);

namespace detail {

/// A text argument is cut; any other goes as it is.
template <class T>
decltype(auto) LogArgument(const T& argument) {
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<const T&, std::string_view>) {
        return argument ? CutForLog(argument) : std::string("(null)");
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return CutForLog(argument);
    } else {
        return argument;
    }
}

} // namespace detail

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... arguments) {
    WriteLog(Severity::Info, Format(pattern, detail::LogArgument(arguments)...));
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... arguments) {
    WriteLog(Severity::Warning, Format(pattern, detail::LogArgument(arguments)...));
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... arguments) {
    WriteLog(Severity::Error, Format(pattern, detail::LogArgument(arguments)...));
}

/// Logs, as an error, an exception that was caught at the error boundary.
void LogException(std::string_view what, const std::exception& error);

/// The error boundary: runs game code, logs what it throws and lets the frame go on. False if it threw.
template <class Function>
bool Guarded(std::string_view what, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        LogException(what, error);
        return false;
    }
}

} // namespace quorin
