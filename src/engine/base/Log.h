#pragma once

#include "engine/base/Format.h"

#include <exception>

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

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... arguments) {
    WriteLog(Severity::Info, Format(pattern, arguments...));
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... arguments) {
    WriteLog(Severity::Warning, Format(pattern, arguments...));
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... arguments) {
    WriteLog(Severity::Error, Format(pattern, arguments...));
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
