#include "core/timers/MainDispatcher.h"

#include "engine/scene/FrameClock.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace quorin {
namespace {

/// Kept apart from the component, which other threads must not touch.
class MainThreadInbox {
public:
    struct Item {
        std::function<void()> action;
        float delay;
    };

    void Put(Item item) {
        const std::scoped_lock lock(m_Mutex);
        m_Items.push_back(std::move(item));
    }

    std::vector<Item> TakeAll() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Items, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<Item> m_Items;
};

constexpr std::string_view kQueuedAction = "an action queued for the main thread";

/// How many jobs have started and not yet ended. Each job holds the count, which may outlive the App.
struct RunningJobs {
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
};

} // namespace

void MainDispatcher::QueueOnMainThread(std::function<void()> action, float seconds) {
    App::Get<MainThreadInbox>().Put({std::move(action), seconds});
}

void MainDispatcher::RunAsync(std::function<void()> job) {
    Instance().StartJob(std::move(job));
}

void MainDispatcher::StartJob(std::function<void()> job) {
    std::erase_if(m_Jobs, [](const std::future<void>& started) {
        return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_FreeThreads.acquire();
    std::shared_ptr<std::atomic<int>> running = App::Get<RunningJobs>().count;
    ++*running;
    // A packaged task keeps an exception to itself, so the thread is always given back.
    m_Jobs.push_back(
        std::async(std::launch::async, [this, running = std::move(running),
                                        task = std::packaged_task<void()>(std::move(job))]() mutable {
            task();
            --*running;
            m_FreeThreads.release();
        }));
}

bool MainDispatcher::IsAnyJobRunning() {
    return *App::Get<RunningJobs>().count > 0;
}

void MainDispatcher::OnUpdate() {
    const FrameClock& clock = FrameClock::Instance();
    const double queuedAt = clock.Time() - clock.DeltaTime();
    for (auto& [action, delay] : App::Get<MainThreadInbox>().TakeAll()) {
        if (delay == 0)
            Guarded(kQueuedAction, action);
        else
            _delayed.push_back({queuedAt + delay, std::move(action)});
    }
    for (DelayedQueueItem& item : std::exchange(_delayed, {})) {
        if (item.time <= clock.Time())
            Guarded(kQueuedAction, item.action);
        else
            _delayed.push_back(std::move(item));
    }
}

} // namespace quorin
