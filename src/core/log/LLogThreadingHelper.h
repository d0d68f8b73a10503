#pragma once

#include <condition_variable>
#include <mutex>
#include <queue>
#include <string>
#include <thread>

namespace quorin {

/// Writes log lines on a thread of its own, for workers that must not wait for the log.
class LLogThreadingHelper {
public:
    static void LogInThreading(std::string line);

private:
    void WriteLines(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_LineQueued;
    std::queue<std::string> m_Log;
    // Last, so that it is joined, with the queue written out, before the rest goes.
    std::jthread m_Writer{[this](const std::stop_token& stop) { WriteLines(stop); }};
};

} // namespace quorin
