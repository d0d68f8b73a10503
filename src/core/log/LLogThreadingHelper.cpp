/*
 * Callers queue lines under a mutex, and one writer thread takes them out in the same order and
 * logs them.
 */
#include "core/log/LLogThreadingHelper.h"

#include "engine/base/App.h"
#include "engine/base/Log.h"

namespace quorin {

void LLogThreadingHelper::LogInThreading(std::string line) {
    auto& self = App::Get<LLogThreadingHelper>();
    const std::scoped_lock lock(self.m_Mutex);
    self.m_Log.push(std::move(line));
    self.m_LineQueued.notify_one();
}

void LLogThreadingHelper::WriteLines(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // False only when a stop is requested and the queue is empty, so lines still waiting are
    // written first.
    while (m_LineQueued.wait(lock, stop, [this] { return !m_Log.empty(); })) {
        const std::string line = std::move(m_Log.front());
        m_Log.pop();
        // Released during the slow write, so that callers can go on queueing.
        lock.unlock();
        WriteLog(Severity::Info, line);
        lock.lock();
    }
}

} // namespace quorin
