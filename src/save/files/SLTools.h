#pragma once

#include "save/files/BaseUserData.h"
#include "save/files/SaveFault.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace quorin {

/// Reads and writes the record files. Each record has three:
///
///     NAME                  the newest state
///     Backup/NAME           the state before the newest write
///     Backup/BackupC/NAME   the state with which the game last started
///
/// Loading tries them in that order. Every write replaces its file in one step. A restore that a kill cut
/// short is completed or undone before the first record is read.
class SLTools {
public:
    SLTools();

    /// Takes the folder from `DataFolder`. The first load or save does the same.
    static void Init();

    /// Never null: when no file can be read, the record of a new game.
    template <std::derived_from<SavedRecord> T>
    static std::unique_ptr<T> Load() {
        auto record =
            Load(TypeName<T>(), []() -> std::unique_ptr<SavedRecord> { return std::make_unique<T>(); });
        return std::unique_ptr<T>(static_cast<T*>(record.release()));
    }

    /// Writes at once and waits for the disk. In play, use the record's `SaveData`.
    static void Save(SavedRecord& record);
    /// Safe on any thread. A failure is reported and returned, not thrown. The main file is written even
    /// when its backup cannot be.
    static SaveFault Save(const RecordSnapshot& snapshot);

    // Reports to analytics, each text once per run. Main thread only.
    static void OnExceptionEvent(const std::string& reason);
    static void OnExcMsg(const std::string& message);
    /// Gives up saving for this run, and reports why.
    static void ErrorExit(const std::string& reason);

private:
    enum class Copy { Main, Backup, BackupC };
    using MakeRecord = std::unique_ptr<SavedRecord> (*)();

    struct FileState {
        /// Only a main file that was read or written without fault may replace the backup.
        bool isMainGood = false;
        std::uint64_t writtenSerial = 0;
        /// What failed on the last try, so that a fault that lasts is reported once, not every cycle.
        SaveFault mainFault = SaveFault::None;
        bool isBackupFailing = false;
    };

    static std::unique_ptr<SavedRecord> Load(const std::string& fileName, MakeRecord makeRecord);
    static void ReportOnce(const std::string& key, const std::string& text);
    std::unique_ptr<SavedRecord> LoadUserDataFromString(const std::string& fileText,
                                                        const std::string& fileName, Copy copy,
                                                        MakeRecord makeRecord) const;
    std::string PathOf(const std::string& fileName, Copy copy) const;
    SaveFault WriteFileToSave(const RecordSnapshot& snapshot, const std::string& text);
    SaveFault WriteMainData(const std::string& fileName, const std::string& text, FileState& file) const;
    bool WriteBackupData(const std::string& fileName, Copy copy, FileState& file) const;
    /// Writes a file, moving aside a folder that stands where it goes.
    void WriteClearingTheWay(const std::string& path, std::string_view bytes) const;

    std::string m_Folder;
    /// Half-written files stay out of the folder that a cloud backup packs.
    std::string m_DraftFolder;
    std::string m_Key;
    /// Guards the files and `dataFlagDic`.
    std::mutex m_SaveLock;
    std::map<std::string, FileState> dataFlagDic;
    std::set<std::string> exDic;
};

} // namespace quorin
