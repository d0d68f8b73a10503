/*
 * Reads and writes the record files, each kept as a main file and two backups. A load tries the
 * main file, then Backup, then BackupC, and makes a fresh record when none can be used. A save
 * encodes and encrypts a snapshot, copies a good main file to Backup and then replaces the main
 * file. Both sides share one state per file name, under m_SaveLock, which tells whether the main
 * file is good, which snapshot it holds and which faults were already reported.
 */
#include "save/files/SLTools.h"

#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "core/timers/MainDispatcher.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/host/Files.h"
#include "engine/storage/DataFolder.h"
#include "save/ProgressAnalytics.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SaveSwap.h"
#include "save/files/SecretHelper.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace quorin {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kReasonKey = "触发条件";

void SendSaveFault(const std::string& key, const std::string& value) {
    if (auto* analytics = App::Find<ProgressAnalytics>())
        analytics->OnEvent("存档异常", key, value);
}

/// From any thread.
void ReportSaveFault(std::string reason) {
    // Once shutdown has begun the report is dropped instead of being queued.
    if (!App::IsShuttingDown())
        MainDispatcher::QueueOnMainThread(
            [reason = std::move(reason)] { SendSaveFault(kReasonKey, reason); });
}

/// A text of more than 256 characters, cut to 255.
std::string ShortenForReport(const std::string& text) {
    constexpr std::size_t kLongest = 256;
    std::vector<std::size_t> characterStarts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have 10 as their top bits, so the others
        // mark where characters start. This keeps the cut from splitting one.
        if ((text[i] & 0xC0) != 0x80)
            characterStarts.push_back(i);
    }
    // With 257 characters, entry 255 is the offset of the 256th, so 255 are kept; a text of
    // exactly 256 stays whole.
    return characterStarts.size() > kLongest ? text.substr(0, characterStarts[kLongest - 1]) : text;
}

/// Moves what stands at `path` into a folder of the device's own, under a name of its own.
std::filesystem::path MakeRoomAside(const std::filesystem::path& path) {
    const std::filesystem::path folder = App::Get<DataFolder>().Private() / "in-the-way";
    std::filesystem::create_directories(folder);
    std::filesystem::path aside = folder / path.filename();
    // Looks at the link itself, so that a dangling link also counts as a name in use. For a folder
    // named "a" the tries are "a", "a.2", "a.3" and so on.
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++copy)
        aside = folder / Format("{0}.{1}", path.filename().string(), copy);
    std::filesystem::rename(path, aside);
    return aside;
}

/// What a failed write means for the player.
SaveFault FaultOf(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    // The quota error has no std::errc name and is compared by its number. An exception that is no
    // system_error counts as Unwritable.
    const bool isFull =
        system && (system->code() == std::errc::no_space_on_device || system->code().value() == EDQUOT ||
                   system->code() == std::errc::file_too_large);
    return isFull ? SaveFault::NoSpace : SaveFault::Unwritable;
}

} // namespace

SLTools::SLTools()
    : m_Folder(App::Get<DataFolder>().Persistent()),
      m_DraftFolder(App::Get<DataFolder>().Temporary()),
      m_Key(SecretHelper::dataKey()) {
    // Done in the constructor, so that a restore cut short is completed before any record file is
    // read or written through this object.
    try {
        SaveSwap::Recover(App::Get<DataFolder>());
    } catch (const std::exception& error) {
        // The swap stays as it is, to be completed at the next start.
        LogWarning("A restore that was cut short cannot be completed: {0}", error.what());
    }
}

void SLTools::Init() {
    App::Get<SLTools>();
}

std::string SLTools::PathOf(const std::string& fileName, Copy copy) const {
    switch (copy) {
    case Copy::Main:
        break;
    case Copy::Backup:
        return m_Folder + "/Backup/" + fileName;
    case Copy::BackupC:
        return m_Folder + "/Backup/BackupC/" + fileName;
    }
    return m_Folder + "/" + fileName;
}

// Returns a record in every case unless making it or its new-game hook throws. Each copy is read
// into a new record, so a half-read one from a bad file is never carried over to the next try.
std::unique_ptr<SavedRecord> SLTools::Load(const std::string& fileName, MakeRecord makeRecord) {
    SLTools& tools = App::Get<SLTools>();
    const auto setMainGood = [&](bool isGood) {
        // The save thread uses the same map. The lock is taken only here and not while a record is
        // read, so the load hooks run without it.
        const std::scoped_lock lock(tools.m_SaveLock);
        FileState& file = tools.dataFlagDic[fileName];
        // BackupC is refreshed only by a load that could use the main file, while Backup follows
        // the saves. So BackupC keeps the state of the last good load, however many saves come
        // after it.
        if (isGood)
            tools.WriteBackupData(fileName, Copy::BackupC, file);
        // When false, the next save skips its copy to Backup, which would otherwise replace a
        // usable backup with the bad main file.
        file.isMainGood = isGood;
    };

    bool anyFileHadText = false;
    for (const Copy copy : {Copy::Main, Copy::Backup, Copy::BackupC}) {
        const std::string text = FileUtil::ReadFileByPath(tools.PathOf(fileName, copy));
        auto record = text.empty() ? nullptr : tools.LoadUserDataFromString(text, fileName, copy, makeRecord);
        if (copy == Copy::Main)
            setMainGood(record != nullptr);
        if (record)
            return record;
        anyFileHadText |= !text.empty();
    }

    // Three empty or missing files are simply a new game. Text that no copy could turn into a
    // record is a loss, and is reported before the fresh record takes over.
    if (anyFileHadText)
        ReportSaveFault("主存档_备份存档_异常" + fileName);
    auto record = makeRecord();
    record->OnLoadFailAndNew();
    return record;
}

std::unique_ptr<SavedRecord> SLTools::LoadUserDataFromString(const std::string& fileText,
                                                             const std::string& fileName, Copy copy,
                                                             MakeRecord makeRecord) const {
    try {
        // Text that starts with a brace is taken as plain JSON, and anything else is decrypted
        // first.
        const std::string json =
            fileText.starts_with('{') ? fileText : SecretHelper::AESDecrypt(fileText, m_Key, CipherMode::CBC);
        if (json.empty()) {
            LogInfo("=={0} json is null", fileName);
        } else {
            const Value data = JsonUtil::Parse(json);
            auto record = makeRecord();
            if (!record->HoldsAnyField(data))
                throw DataError(data, "the file holds none of the record's keys");
            JsonUtil::StoredContext context;
            record->Read(data, context);
            // Inside the try, so that a hook that throws sends the load on to the next copy.
            record->AfterLoaded();
            return record;
        }
    } catch (const std::exception& error) {
        LogWarning("{0}尝试解密失败 {1}", fileName, error.what());
    }
    // Reached both after an exception and when decryption gave an empty text.
    ReportSaveFault((copy == Copy::Main ? "主存档反序列化错误" : "备份档反序列化错误") + fileName);
    return nullptr;
}

// Writes on the calling thread, past the queue. If snapshot 5 is still queued when this writes 6,
// the save thread's later attempt with 5 is dropped by the serial check in WriteFileToSave.
void SLTools::Save(SavedRecord& record) {
    try {
        Save(record.TakeSnapshot());
    } catch (const std::exception& error) {
        LogWarning("{0} Error:{1}", record.DefaultFileName(), error.what());
    }
}

SaveFault SLTools::Save(const RecordSnapshot& snapshot) {
    SLTools& tools = App::Get<SLTools>();
    std::string json;
    try {
        json = JsonUtil::Write(snapshot.data, true);
    } catch (const std::exception& error) {
        // Trying again cannot help: the record itself must change. Until then its newest state is not kept.
        const std::scoped_lock lock(tools.m_SaveLock);
        FileState& file = tools.dataFlagDic[snapshot.fileName];
        // The save thread tries a failed snapshot again each round, so the error is logged only
        // when the file enters this state.
        if (std::exchange(file.mainFault, SaveFault::Unencodable) != SaveFault::Unencodable)
            LogError("{0} cannot be saved: {1}", snapshot.fileName, error.what());
        return SaveFault::Unencodable;
    }
    const std::string text = SecretHelper::AESEncrypt(json, tools.m_Key, CipherMode::CBC);
    // Decrypts the result again before any file is touched, so a text that could not be read back
    // does not replace a good save.
    if (SecretHelper::AESDecrypt(text, tools.m_Key, CipherMode::CBC) != json) {
        ReportSaveFault("加密_" + snapshot.fileName);
        return SaveFault::Unencodable;
    }
    return tools.WriteFileToSave(snapshot, text);
}

SaveFault SLTools::WriteFileToSave(const RecordSnapshot& snapshot, const std::string& text) {
    const std::scoped_lock lock(m_SaveLock);
    FileState& file = dataFlagDic[snapshot.fileName];
    // With serial 7 on disk, a late 5 is skipped and counts as success, because a newer state is
    // already stored. The serial moves on only after a successful write, so a failed snapshot can
    // be tried again.
    if (snapshot.serial < file.writtenSerial)
        return SaveFault::None;
    // A backup that cannot be written is no reason to keep the newest state off the disk too.
    if (file.isMainGood)
        WriteBackupData(snapshot.fileName, Copy::Backup, file);
    const SaveFault fault = WriteMainData(snapshot.fileName, text, file);
    // After a failed write the main file is in doubt and is not copied to Backup until a later
    // write succeeds.
    file.isMainGood = fault == SaveFault::None;
    if (file.isMainGood)
        file.writtenSerial = snapshot.serial;
    return fault;
}

SaveFault SLTools::WriteMainData(const std::string& fileName, const std::string& text,
                                 FileState& file) const {
    try {
        WriteClearingTheWay(PathOf(fileName, Copy::Main), kByteOrderMark + text);
        if (std::exchange(file.mainFault, SaveFault::None) != SaveFault::None)
            LogInfo("== {0} is saved again", fileName);
        return SaveFault::None;
    } catch (const std::exception& error) {
        const SaveFault fault = FaultOf(error);
        // Reports only a change of fault: a disk that stays full for ten rounds gives one report,
        // and another follows if the cause becomes Unwritable. A success resets it.
        if (std::exchange(file.mainFault, fault) != fault) {
            ReportSaveFault("主存档文件写入不成功_" + fileName);
            LogWarning("{0}", error.what());
        }
        return fault;
    }
}

bool SLTools::WriteBackupData(const std::string& fileName, Copy copy, FileState& file) const {
    const std::string mainPath = PathOf(fileName, Copy::Main);
    // Before a record's first save there is nothing to copy, which is no failure.
    if (!FileUtil::FileExists(mainPath))
        return true;
    try {
        // Copies the raw bytes, so the backup is exactly the main file, still encrypted.
        const auto bytes = FileUtil::ReadFileByPathToByte(mainPath);
        if (!bytes)
            throw std::runtime_error("cannot read " + mainPath);
        // Most records have not changed since the last start, and a write has to wait for the disk.
        const std::string backupPath = PathOf(fileName, copy);
        if (FileUtil::ReadFileByPathToByte(backupPath) != bytes)
            WriteClearingTheWay(backupPath, *bytes);
        file.isBackupFailing = false;
        return true;
    } catch (const std::exception& error) {
        // Both backups share this flag, so a run of failures gives one report until either copy
        // succeeds.
        if (!std::exchange(file.isBackupFailing, true)) {
            ReportSaveFault("备份档文件写入不成功_" + fileName);
            LogWarning("{0}", error.what());
        }
        return false;
    }
}

void SLTools::WriteClearingTheWay(const std::string& path, std::string_view bytes) const {
    try {
        WriteFileAtomically(path, bytes, m_DraftFolder);
    } catch (const std::system_error&) {
        // Nothing of the game's is a folder there: one that a restore or a hand left would keep the record
        // from ever being saved again.
        std::error_code ignored;
        // A link to a folder is not itself a folder and is left alone. If the check itself fails,
        // the first error goes to the caller as well.
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored)))
            throw;
        const std::filesystem::path aside = MakeRoomAside(path);
        LogWarning("{0} was a folder, which is moved to {1}", path, aside.string());
        ReportSaveFault("存档位置被文件夹占用_" + std::filesystem::path(path).filename().string());
        // Tried only once more: a second failure goes to the caller, which records it.
        WriteFileAtomically(path, bytes, m_DraftFolder);
    }
}

// Sends at once and uses exDic without a lock, so it belongs on the main thread; other threads
// queue their call, as SavedRecord::SaveData does. Texts are compared without their key, so the
// same text under two keys is sent once.
void SLTools::ReportOnce(const std::string& key, const std::string& text) {
    if (!text.empty() && App::Get<SLTools>().exDic.insert(text).second)
        SendSaveFault(key, text);
}

void SLTools::OnExceptionEvent(const std::string& reason) {
    ReportOnce(kReasonKey, reason);
}

void SLTools::OnExcMsg(const std::string& message) {
    // Shortened before the comparison, so long messages that differ only after their 255th
    // character count as one.
    ReportOnce("_异常数据", ShortenForReport(message));
}

void SLTools::ErrorExit(const std::string& reason) {
    // Comes first, so that pending snapshots are discarded and no write is under way when the
    // reason is sent.
    GameDataSaveBufferHelper::Clear();
    SendSaveFault("_退出游戏", reason);
}

} // namespace quorin
