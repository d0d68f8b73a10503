/*
 * Shows a value that runs on smoothly between costly or infrequent reads of its source.
 * `SyncValue` reads the source and clears the running part, `UpdateTimer` adds a display tick and
 * redraws, and `GetValue` combines the two. While recording, both steps run on repeating timers
 * whose names begin with the tool's key, and pausing or destroying cancels them by that prefix.
 */
#include "core/timers/CountdownValueBufferTool.h"

#include "core/timers/TimerManager.h"

namespace quorin {

std::shared_ptr<CountdownValueBufferTool> CountdownValueBufferTool::Create(std::string key, Source getValue,
                                                                           Redraw onUpdate, float syncDelay,
                                                                           bool startRecord) {
    auto tool =
        std::make_shared<CountdownValueBufferTool>(std::move(key), std::move(getValue), std::move(onUpdate));
    if (startRecord) {
        tool->StartRecord(syncDelay);
        // `StartRecord` has already added one display tick, so this syncs again and draws the
        // source's value without it.
        tool->ForceUpdate();
    }
    return tool;
}

CountdownValueBufferTool::CountdownValueBufferTool(std::string key, Source getValue, Redraw onUpdate)
    : _keyBase(key.empty() ? std::to_string(App::NextInstanceId()) : std::move(key)),
      m_getValue(std::move(getValue)),
      m_onUpdate(std::move(onUpdate)) {}

void CountdownValueBufferTool::StartRecord(float syncDelay) {
    if (_isDestroyed || _isRecording)
        return;
    // A redraw that finds the time up may drop the tool.
    const auto self = Pin();
    // Raised before the timers and the first redraw: the timer steps do nothing without it, and a
    // redraw that calls `StartRecord` again returns at once.
    _isRecording = true;
    RunEvery(syncDelay, "TimerSync", &CountdownValueBufferTool::SyncValue);
    RunEvery(kDisplayTick, "TimerUpdaet", &CountdownValueBufferTool::UpdateTimer);
    // The sync has to come first, so that the redraw in `UpdateTimer` has a value to show.
    SyncValue();
    UpdateTimer();
}

void CountdownValueBufferTool::RunEvery(float seconds, std::string_view keySuffix,
                                        void (CountdownValueBufferTool::*step)()) {
    // The timers check for themselves, because a pause in the frame of their add does not reach them.
    const auto stepIfRecording = [this, step] {
        if (_isRecording)
            (this->*step)();
    };
    TimerManager::Instance().AddTimerRepeat(_keyBase + std::string(keySuffix), seconds,
                                            {this, stepIfRecording});
}

void CountdownValueBufferTool::PauseRecord() {
    // Clears the flag and tests its old value in one step, so a second pause does nothing. The
    // synced value stays, and `StartRecord` can resume.
    if (std::exchange(_isRecording, false))
        TimerManager::Instance().BreakTimerWithPrefix(_keyBase);
}

void CountdownValueBufferTool::Destroy() {
    // Final, unlike a pause: `StartRecord` refuses to run from now on.
    _isDestroyed = true;
    _isRecording = false;
    TimerManager::Instance().ClearTimerWithPrefix(_keyBase);
}

// Does not look at the recording flag, so it also refreshes a paused tool.
void CountdownValueBufferTool::ForceUpdate() {
    const auto self = Pin();
    SyncValue();
    m_onUpdate(*this);
}

float CountdownValueBufferTool::GetValue() const {
    // With 10 synced and 3 seconds run since, a growing value reads 13 and a shrinking one 7.
    return _isGrowthValue ? m_currentSyncedValue + m_appendTimer : m_currentSyncedValue - m_appendTimer;
}

void CountdownValueBufferTool::SyncValue() {
    m_currentSyncedValue = m_getValue();
    m_appendTimer = 0;
}

void CountdownValueBufferTool::UpdateTimer() {
    // Adds the nominal tick, not measured time; any drift lasts until the next `SyncValue`.
    m_appendTimer += kDisplayTick;
    const int wholeSeconds = static_cast<int>(m_appendTimer);
    if (_onlyCallUpdateOnChangedOfInt && std::exchange(m_CacheTimerInt, wholeSeconds) != wholeSeconds)
        m_onUpdate(*this);
    m_onUpdate(*this);
}

} // namespace quorin
