#pragma once

#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Signal.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorin {

/// One countdown, as last reported. Times are seconds.
struct ModelCountdownInfo {
    std::string dataID;
    /// -1 before the first report.
    std::int64_t nowTimeRemain = -1;
    std::int64_t maxTime = 0;
    /// The real time at which `nowTimeRemain` last changed, so that a bar can move between reports.
    float lastSyncedTime = -1;
};

/// Follows countdowns, reports each change of a remaining time, and saves once after any have run out.
/// T is a value that names a model, such as its id: a restart replaces the saved records themselves.
template <std::equality_comparable T>
class ModelCountdownObserver {
public:
    template <class Result>
    using Getter = std::function<Result(const T&)>;

    /// Only the first call counts.
    void Init(Getter<std::string> getID, Getter<std::int64_t> getTimeRemain, Getter<std::int64_t> maxTime,
              Getter<bool> checkComplete, Callback<> saveHandler) {
        if (std::exchange(Inited, true))
            return;
        m_GetID = std::move(getID);
        m_GetTimeRemain = std::move(getTimeRemain);
        m_MaxTime = std::move(maxTime);
        m_CheckComplete = std::move(checkComplete);
        m_SaveHandler = std::move(saveHandler);
    }

    /// One that is watched already keeps the maximum that it had then.
    void Add(const T& observe) {
        if (std::ranges::find(observerDic, observe, &Entry::model) == observerDic.end())
            observerDic.push_back({observe, {.dataID = m_GetID(observe), .maxTime = m_MaxTime(observe)}});
    }

    void UpdateTimesState() {
        std::vector<T> completed;
        // By index, and on copies: a listener may add to the list.
        for (std::size_t i = 0; i < observerDic.size(); ++i) {
            const T model = observerDic[i].model;
            Report(observerDic[i].info, m_GetTimeRemain(model));
            if (m_CheckComplete(model))
                completed.push_back(model);
        }
        for (const T& model : completed) {
            onComplete(m_GetID(model));
            std::erase_if(observerDic, [&](const Entry& entry) { return entry.model == model; });
        }
        if (!completed.empty())
            m_SaveHandler();
    }

    Signal<const ModelCountdownInfo&> onUpdateCountdown;
    /// Hears the id.
    Signal<const std::string&> onComplete;

private:
    struct Entry {
        T model;
        ModelCountdownInfo info;
    };

    void Report(ModelCountdownInfo& info, std::int64_t timeRemain) {
        if (std::exchange(info.nowTimeRemain, timeRemain) == timeRemain)
            return;
        info.lastSyncedTime = static_cast<float>(App::Get<Clock>().MonotonicSeconds());
        onUpdateCountdown(ModelCountdownInfo(info));
    }

    std::vector<Entry> observerDic;
    Getter<std::string> m_GetID;
    Getter<std::int64_t> m_GetTimeRemain;
    Getter<std::int64_t> m_MaxTime;
    Getter<bool> m_CheckComplete;
    Callback<> m_SaveHandler;
    bool Inited = false;
};

} // namespace quorin
