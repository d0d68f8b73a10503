#pragma once

#include <exception>
#include <thread>
#include <utility>

namespace quorin {

/// Runs one piece of work on a thread of its own, beside the caller's. `Join` waits for it and throws
/// its failure on the caller's thread; from then on whatever it made is the caller's alone. Left
/// unjoined, it is waited for as it goes, and its failure is dropped.
class BesideThread {
public:
    BesideThread() = default;
    // The thread reaches its failure through this object, which therefore stays where it is.
    BesideThread(const BesideThread&) = delete;
    BesideThread& operator=(const BesideThread&) = delete;

    template <class Work>
    void Start(Work work) {
        m_Thread = std::jthread([this, work = std::move(work)]() mutable {
            try {
                work();
            } catch (...) {
                m_Failure = std::current_exception();
            }
        });
    }

    void Join() {
        if (m_Thread.joinable())
            m_Thread.join();
        if (m_Failure)
            std::rethrow_exception(std::exchange(m_Failure, nullptr));
    }

private:
    std::exception_ptr m_Failure;
    std::jthread m_Thread;
};

} // namespace quorin
