#pragma once

#include "engine/base/Log.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quorin {

/// A log that holds on to errors, which the game itself would shrug off, until they are asked for.
class ErrorWatch final : public LogSink {
public:
    /// Every line is passed on to `echo`, if there is one.
    explicit ErrorWatch(std::shared_ptr<LogSink> echo) : m_Echo(std::move(echo)) {}

    void Write(Severity severity, std::string_view line) override;

    /// Errors that hold this text are expected.
    void Allow(std::string text);
    /// Throws `PlayFailure` with the unexpected errors since the last check.
    void Check();

private:
    std::shared_ptr<LogSink> m_Echo;
    std::mutex m_Mutex;
    std::vector<std::string> m_Allowed;
    std::vector<std::string> m_Errors;
};

} // namespace quorin
