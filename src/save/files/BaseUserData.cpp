/*
 * Turns a live record into a numbered snapshot for the save thread, and tells whether loaded data
 * belongs to a record at all.
 */
#include "save/files/BaseUserData.h"

#include "core/timers/MainDispatcher.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SLTools.h"

#include <algorithm>
#include <unordered_set>

namespace quorin {

namespace {

struct SnapshotCounter {
    std::uint64_t last = 0;
};

} // namespace

RecordSnapshot SavedRecord::TakeSnapshot() {
    // Has to come before Write, so that what the hook changes is in the snapshot.
    BeforeSave();
    return {DefaultFileName(), Write(), ++App::Get<SnapshotCounter>().last};
}

bool SavedRecord::HoldsAnyField(const Value& data) const {
    const Value written = Write();
    // A record that writes no keys has nothing to match, so for it any map will do.
    if (!data.IsMap() || !written.IsMap() || written.AsMap().empty())
        return data.IsMap();
    std::unordered_set<std::string_view> keys;
    for (const auto& [key, value] : written.AsMap())
        keys.insert(key);
    return std::ranges::any_of(data.AsMap(), [&](const auto& entry) { return keys.contains(entry.first); });
}

void SavedRecord::SaveData() {
    try {
        // If the snapshot fails, nothing is queued, and an older one still pending for this file
        // stays in place.
        GameDataSaveBufferHelper::AddBuffer(TakeSnapshot());
    } catch (const std::exception& error) {
        MainDispatcher::QueueOnMainThread(
            [reason = "存档Clone失败_" + DefaultFileName()] { SLTools::OnExceptionEvent(reason); });
        LogWarning("{0}", error.what());
    }
}

} // namespace quorin
