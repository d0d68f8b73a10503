#pragma once

#include "engine/base/Callback.h"

#include <functional>
#include <memory>
#include <string>

namespace quorin {

/// Drives a countdown label. The true value is costly to read, so it is read once a sync period and counted
/// on from there in short display ticks, each of which redraws the label.
///
/// The label's component keeps the tool; dropping it stops the timers.
class CountdownValueBufferTool : public Object {
public:
    using Source = std::function<float()>;
    using Redraw = Callback<CountdownValueBufferTool&>;

    /// `key` prefixes the tool's timers; an empty one is made up. `getValue` may capture the component that
    /// keeps the tool. With `startRecord` the first redraws happen inside this call, so `onUpdate` must use
    /// the tool that it is handed.
    static std::shared_ptr<CountdownValueBufferTool> Create(std::string key, Source getValue, Redraw onUpdate,
                                                            float syncDelay = 1, bool startRecord = true);

    CountdownValueBufferTool(std::string key, Source getValue, Redraw onUpdate);

    void StartRecord(float syncDelay = 1);
    void PauseRecord();
    /// Final: the tool cannot be started again.
    void Destroy();
    /// Reads the true value and redraws at once.
    void ForceUpdate();

    float GetValue() const;
    bool IsRecording() const { return _isRecording; }
    bool IsDestroyed() const { return _isDestroyed; }
    const std::string& GetKeyBase() const { return _keyBase; }

    /// Redraws once more whenever another whole second has passed since the last sync.
    bool _onlyCallUpdateOnChangedOfInt = false;
    /// Counts up instead of down.
    bool _isGrowthValue = false;

private:
    static constexpr float kDisplayTick = 0.1f;

    void SyncValue();
    void UpdateTimer();
    void RunEvery(float seconds, std::string_view keySuffix, void (CountdownValueBufferTool::*step)());

    bool _isRecording = false;
    bool _isDestroyed = false;
    std::string _keyBase;
    Source m_getValue;
    Redraw m_onUpdate;
    float m_currentSyncedValue = 0;
    /// Seconds counted since the last sync.
    float m_appendTimer = 0;
    int m_CacheTimerInt = 0;
};

} // namespace quorin
