#include "core/timers/TimeMgr.h"

#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace quorin {

void TimeMgr::AddTask(float timeDelay, bool repeat, Callback<> callback) {
    AddTask(std::make_shared<TimeTask>(timeDelay, repeat, std::move(callback)));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> task) {
    if (task && std::ranges::find(taskList, task) == taskList.end())
        taskList.push_back(std::move(task));
}

bool TimeMgr::RemoveTask(const Callback<>& callback) {
    const auto found = std::ranges::find_if(
        taskList, [&](const auto& task) { return task && task->_timeTaskCallBack == callback; });
    if (found == taskList.end())
        return false;
    found->reset();
    return true;
}

void TimeMgr::RemoveAll() {
    std::ranges::fill(taskList, nullptr);
}

void TimeMgr::OnUpdate() {
    const float frameTime = FrameClock::Instance().DeltaTime();
    // By index: a task that a callback adds is counted down in this same walk.
    for (std::size_t i = 0; i < taskList.size(); ++i) {
        const std::shared_ptr<TimeTask> task = taskList[i];
        if (!task)
            continue;
        task->_timeDelay -= frameTime;
        if (task->_timeDelay > 0)
            continue;
        Guarded("a delayed task", task->_timeTaskCallBack);
        if (task->_repeat && task->_timeTaskCallBack)
            task->_timeDelay = task->_timeDelayOnly;
        else
            taskList[i].reset();
    }
    std::erase(taskList, nullptr);
}

} // namespace quorin
