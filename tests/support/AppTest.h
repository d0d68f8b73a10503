#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorin {

/// Keeps every log line for a test to look at.
class RecordedLog final : public LogSink {
public:
    struct Line {
        Severity severity;
        std::string text;
    };

    void Write(Severity severity, std::string_view line) override;

    /// How many lines hold this text.
    int Count(std::string_view text) const;
    /// The same, but it also forgets those lines: the way to say that an error was expected.
    int Take(std::string_view text);
    std::vector<Line> Lines() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
};

/// A fresh App with all content, on a stepped clock. An error line that the test has not taken fails it.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Ends the App and builds another on the same clock and log.
    void RenewApp();
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    std::shared_ptr<SteppedClock> m_Clock = std::make_shared<SteppedClock>();
    std::shared_ptr<RecordedLog> m_Log = std::make_shared<RecordedLog>();
    std::optional<App> m_App;
};

} // namespace quorin
