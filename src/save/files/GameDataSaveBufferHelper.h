#pragma once

#include "save/files/BaseUserData.h"
#include "save/files/SaveFault.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace quorin {

/// The save thread. It wakes every 800 ms, every 4 s while the window is out of sight, and writes the newest
/// snapshot of each record that changed, so a frame never waits for the disk. A snapshot that could not be
/// written stays pending, unless a newer one came meanwhile, and is tried again on the next cycle. Call these
/// from the main thread.
class GameDataSaveBufferHelper {
public:
    GameDataSaveBufferHelper();
    /// Writes what is pending.
    ~GameDataSaveBufferHelper();

    /// Until this is called, and after `Stop` or `Clear`, snapshots are dropped.
    static void Start();
    static void AddBuffer(RecordSnapshot snapshot);
    /// Returns when everything handed in so far is on disk.
    static void Flush();
    /// For quitting: writes what is pending and ends the thread.
    static void Stop();
    /// For a restart: discards what is pending and ends the thread. No file changes after it returns.
    static void Clear();
    /// Why the last cycle that had something to write could not write it all; `None` once one could.
    /// Safe on any thread.
    static SaveFault CurrentFault();
    /// Out of sight the game plays on, and its records change as often, but they are written less often: a
    /// crash loses at most one long cycle. Coming back into sight writes what is pending at once.
    static void SetOutOfSight(bool isOutOfSight);

private:
    void Run();
    void WritePending();
    void EndThread();

    /// Guards `requestDic`, `StopThread` and `m_IsOutOfSight`. It is never held during a write.
    std::mutex lockObj;
    std::map<std::string, RecordSnapshot> requestDic;
    bool StopThread = true;
    bool m_IsOutOfSight = false;
    /// Held through a round of writes.
    std::mutex m_WriteLock;
    std::condition_variable m_Wake;
    std::thread m_Thread;
    std::atomic<SaveFault> m_Fault = SaveFault::None;
};

} // namespace quorin
