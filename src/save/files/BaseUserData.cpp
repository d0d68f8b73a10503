#include "save/files/BaseUserData.h"

#include "core/timers/MainDispatcher.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SLTools.h"

namespace quorin {

namespace {

struct SnapshotCounter {
    std::uint64_t last = 0;
};

} // namespace

RecordSnapshot SavedRecord::TakeSnapshot() {
    BeforeSave();
    return {DefaultFileName(), Write(), ++App::Get<SnapshotCounter>().last};
}

void SavedRecord::SaveData() {
    try {
        GameDataSaveBufferHelper::AddBuffer(TakeSnapshot());
    } catch (const std::exception& error) {
        MainDispatcher::QueueOnMainThread(
            [reason = "存档Clone失败_" + DefaultFileName()] { SLTools::OnExceptionEvent(reason); });
        LogWarning("{0}", error.what());
    }
}

} // namespace quorin
