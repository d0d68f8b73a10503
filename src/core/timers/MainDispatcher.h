#pragma once

#include "core/base/MonoSingleton.h"

#include <functional>
#include <future>
#include <semaphore>
#include <vector>

namespace quorin {

/// The bridge between threads: runs jobs in the background, and their results on the main thread.
class MainDispatcher : public MonoSingleton<MainDispatcher> {
public:
    static constexpr std::string_view kPathInHierarchy = "MainDispatcher";
    static constexpr int maxThreads = 8;

    /// Starts the per-frame pass; until then queued actions wait. Main thread only.
    static void Initialize() { Instance(); }

    /// From any thread. Runs `action` in the next pass, or once `seconds` of game time have passed.
    /// Its object may be gone by then: capture values, a `Ref` or a `Callback`, never a bare pointer.
    static void QueueOnMainThread(std::function<void()> action, float seconds = 0);

    /// From the main thread, which it blocks while `maxThreads` jobs are running. What a job throws is
    /// dropped. Shutdown waits for the jobs.
    static void RunAsync(std::function<void()> job);
    /// Whether a job has started and not yet ended: a clock stepped by hand keeps a device's pace meanwhile,
    /// rather than run through the game's patience while the job works.
    static bool IsAnyJobRunning();

private:
    struct DelayedQueueItem {
        double time;
        std::function<void()> action;
    };

    void OnUpdate() override;
    void OnDestroy() override { m_Jobs.clear(); }
    void StartJob(std::function<void()> job);

    std::vector<DelayedQueueItem> _delayed;
    std::counting_semaphore<maxThreads> m_FreeThreads{maxThreads};
    /// Dropping one of these waits for its job.
    std::vector<std::future<void>> m_Jobs;
};

} // namespace quorin
