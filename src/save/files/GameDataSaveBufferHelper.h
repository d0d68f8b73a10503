#pragma once

#include "save/files/BaseUserData.h"
#include "save/files/SaveFault.h"

#include <atomic>
#include <chrono>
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

    /// How long the thread waits between two rounds of writes, in sight and out of it.
    struct Cycles {
        std::chrono::milliseconds inSight{800};
        /// Out of sight the game wakes once a second and runs that second's frames together; a write every
        /// fourth second takes the changes of four.
        std::chrono::milliseconds outOfSight{4000};
    };
    /// For a test that tells a write brought by an event from one that its cycle brought, on any machine:
    /// it stretches a cycle far beyond what a busy machine could delay. Takes effect at the next round.
    static void SetCycles(Cycles cycles);

private:
    void Run();
    void WritePending();
    void EndThread();

    /// Guards `requestDic`, `StopThread`, `m_IsOutOfSight` and `m_Cycles`. It is never held during a write.
    std::mutex lockObj;
    std::map<std::string, RecordSnapshot> requestDic;
    bool StopThread = true;
    bool m_IsOutOfSight = false;
    Cycles m_Cycles;
    /// Held through a round of writes.
    std::mutex m_WriteLock;
    std::condition_variable m_Wake;
    std::thread m_Thread;
    std::atomic<SaveFault> m_Fault = SaveFault::None;
};

} // namespace quorin
