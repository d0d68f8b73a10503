#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/base/Callback.h"

#include <cstdint>
#include <vector>

namespace quorin {

/// Runs callbacks once a moment of trusted time has passed, above all the end of the day on which the game
/// last ran.
class TimeCountdownMgr : public MonoSingleton<TimeCountdownMgr> {
public:
    /// Starts the checks, about one a second.
    void Init();
    /// Drops the callbacks and stops until the next `Init`.
    void Clear();

    void registerTimeCheck(std::int64_t timeStamp, Callback<> callBack);
    void register24TimeCheck(Callback<> callBack);
    void CheckTime();

    /// The stored end of the day; 0 at the first start.
    static std::int64_t lastGameTimeStamp();

private:
    struct TimeCountdownMode {
        std::int64_t timeStamp;
        Callback<> callBack;
    };

    void OnUpdate() override;

    std::vector<TimeCountdownMode> m_List;
    bool isInit = false;
    float m_SecondsToCheck = 0;
};

} // namespace quorin
