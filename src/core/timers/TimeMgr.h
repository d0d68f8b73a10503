#pragma once

#include "core/base/MonoSingleton.h"

#include <memory>
#include <vector>

namespace quorin {

class TimeTask {
public:
    TimeTask(float timeDelay, bool repeat, Callback<> callback)
        : _timeDelay(timeDelay),
          _timeDelayOnly(timeDelay),
          _repeat(repeat),
          _timeTaskCallBack(std::move(callback)) {}

private:
    friend class TimeMgr;

    float _timeDelay;
    /// The period, to which a repeating task is set back.
    float _timeDelayOnly;
    bool _repeat;
    Callback<> _timeTaskCallBack;
};

/// Counts delayed and repeating tasks down by the frame time. A task is found again by its callback.
class TimeMgr : public MonoSingleton<TimeMgr> {
public:
    static constexpr std::string_view kPathInHierarchy = "M_SDK/TimeMgr";

    void AddTask(float timeDelay, bool repeat, Callback<> callback);
    /// Ignores a task that is already in the list.
    void AddTask(std::shared_ptr<TimeTask> task);
    /// Removes the first task with that owner and member function, if there is one.
    bool RemoveTask(const Callback<>& callback);
    void RemoveAll();

private:
    void OnUpdate() override;

    /// A removed task leaves a null behind until the end of the next tick, as a callback may remove any.
    std::vector<std::shared_ptr<TimeTask>> taskList;
};

} // namespace quorin
