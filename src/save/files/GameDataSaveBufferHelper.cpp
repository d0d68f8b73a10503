/*
 * Collects record snapshots from the game and writes them to disk on a thread of its own, in
 * rounds. Snapshots wait in a map keyed by file name, which a round takes over whole, writes
 * through SLTools without holding the map's lock, and refills with whatever failed. Start opens
 * the way for snapshots; Stop and Clear both end the thread first, then write or discard what is
 * left.
 */
#include "save/files/GameDataSaveBufferHelper.h"

#include "engine/base/App.h"
#include "save/files/SLTools.h"

#include <chrono>
#if defined(__linux__)
#include <pthread.h>
#endif
#include <utility>
#include <vector>

namespace quorin {

GameDataSaveBufferHelper::GameDataSaveBufferHelper() {
    // Services end newest first, and the last writes need this one.
    SLTools::Init();
}

GameDataSaveBufferHelper::~GameDataSaveBufferHelper() {
    // The thread has to be joined before the last round, and before the members it uses are
    // destroyed.
    EndThread();
    WritePending();
}

void GameDataSaveBufferHelper::Start() {
    auto& buffer = App::Get<GameDataSaveBufferHelper>();
    const std::scoped_lock lock(buffer.lockObj);
    // StopThread is true only while no thread is wanted, so a second Start in a row starts
    // nothing.
    if (std::exchange(buffer.StopThread, false))
        buffer.m_Thread = std::thread(&GameDataSaveBufferHelper::Run, &buffer);
}

void GameDataSaveBufferHelper::AddBuffer(RecordSnapshot snapshot) {
    auto* buffer = App::Find<GameDataSaveBufferHelper>();
    if (!buffer)
        return;
    const std::scoped_lock lock(buffer->lockObj);
    if (buffer->StopThread)
        return;
    // One entry per file: ten changes to a record within a cycle cost one write, of the tenth.
    RecordSnapshot& pending = buffer->requestDic[snapshot.fileName];
    pending = std::move(snapshot);
}

void GameDataSaveBufferHelper::Flush() {
    App::Get<GameDataSaveBufferHelper>().WritePending();
}

void GameDataSaveBufferHelper::Stop() {
    App::Get<GameDataSaveBufferHelper>().EndThread();
    Flush();
}

void GameDataSaveBufferHelper::Clear() {
    auto& buffer = App::Get<GameDataSaveBufferHelper>();
    // Joining comes before clearing, because a round under way may still put failed snapshots back
    // into the map.
    buffer.EndThread();
    const std::scoped_lock lock(buffer.lockObj);
    buffer.requestDic.clear();
}

void GameDataSaveBufferHelper::Run() {
#if defined(__linux__)
    // Named, so that a profiler or the window bench can tell its time from the game's.
    pthread_setname_np(pthread_self(), "save");
#endif
    std::unique_lock lock(lockObj);
    auto cycleStart = std::chrono::steady_clock::now();
    while (!StopThread) {
        const bool wasOutOfSight = m_IsOutOfSight;
        // Counted from the last round, not from now. Hidden 300 ms into a cycle, the window moves
        // the due time from 800 to 4000 ms after that round; shown again at 2000 ms, it gets its
        // write at 2000.
        const auto due = cycleStart + (wasOutOfSight ? m_Cycles.outOfSight : m_Cycles.inSight);
        m_Wake.wait_until(lock, due, [&] { return StopThread || m_IsOutOfSight != wasOutOfSight; });
        if (StopThread)
            break;
        // Going out of sight only lengthens the cycle under way; coming back ends it at once.
        if (m_IsOutOfSight && !wasOutOfSight)
            continue;
        cycleStart = std::chrono::steady_clock::now();
        // Released for the round, so that AddBuffer on the main thread does not wait for the disk.
        lock.unlock();
        WritePending();
        lock.lock();
    }
}

void GameDataSaveBufferHelper::WritePending() {
    // Makes a Flush wait for a round the thread has already begun, whose snapshots are no longer
    // in the map.
    const std::scoped_lock writing(m_WriteLock);
    std::map<std::string, RecordSnapshot> pending;
    {
        const std::scoped_lock lock(lockObj);
        pending.swap(requestDic);
    }
    // A round without work leaves the last fault standing, since it proves nothing about the disk.
    if (pending.empty())
        return;
    SaveFault firstFault = SaveFault::None;
    std::vector<RecordSnapshot> failed;
    for (auto& [fileName, snapshot] : pending) {
        if (const SaveFault fault = SLTools::Save(snapshot); fault != SaveFault::None) {
            firstFault = firstFault == SaveFault::None ? fault : firstFault;
            failed.push_back(std::move(snapshot));
        }
    }
    const std::scoped_lock lock(lockObj);
    for (RecordSnapshot& snapshot : failed) {
        std::string fileName = snapshot.fileName;
        // Inserts only if the file has no entry yet: a snapshot queued during the round is newer
        // than the failed one and must win.
        requestDic.try_emplace(std::move(fileName), std::move(snapshot));
    }
    m_Fault = firstFault;
}

SaveFault GameDataSaveBufferHelper::CurrentFault() {
    const auto* buffer = App::Find<GameDataSaveBufferHelper>();
    return buffer ? buffer->m_Fault.load() : SaveFault::None;
}

void GameDataSaveBufferHelper::SetOutOfSight(bool isOutOfSight) {
    auto* buffer = App::Find<GameDataSaveBufferHelper>();
    if (!buffer)
        return;
    {
        const std::scoped_lock lock(buffer->lockObj);
        buffer->m_IsOutOfSight = isOutOfSight;
    }
    buffer->m_Wake.notify_all();
}

void GameDataSaveBufferHelper::SetCycles(Cycles cycles) {
    auto& buffer = App::Get<GameDataSaveBufferHelper>();
    const std::scoped_lock lock(buffer.lockObj);
    buffer.m_Cycles = cycles;
}

void GameDataSaveBufferHelper::EndThread() {
    {
        // Set under the lock, so that the thread cannot check the flag, miss the change and then
        // sleep through the notification.
        const std::scoped_lock lock(lockObj);
        StopThread = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
}

} // namespace quorin
