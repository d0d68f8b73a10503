/*
 * Restores backups over a prepared save folder and checks what is on disk afterwards. Download
 * writes a zip where the storage client would leave it, and Restore starts the unpacking and runs
 * frames until the result arrives. A good archive must replace the old saves, while a bad one must
 * change nothing, which Everything shows by comparing snapshots. Saves are written through a
 * buffer, so the tests flush it before they touch or read the files.
 */
#include "platform/cloud/CosConst.h"
#include "platform/cloud/CosZipUtil.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/progress/InBagItemUserData.h"
#include "support/LoopbackServer.h"
#include "support/SaveFiles.h"
#include "support/SavedGameTest.h"

#include <zip.h>

#include <fstream>
#include <map>
#include <set>

namespace quorin {
namespace {

namespace fs = std::filesystem;

class CloudRestoreTest : public SavedGameTest {
protected:
    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the text is written out and the file closed by the end of
        // this statement.
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string ReadFile(const fs::path& file) {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Puts a downloaded backup in place, as the storage client leaves it.
    static void Download(const std::map<std::string, std::string>& entries) {
        const fs::path archive = CosConst::DownloadedArchive();
        fs::create_directories(archive.parent_path());
        // ZIP_TRUNCATE discards the archive of an earlier round, so no old entries mix with the
        // new ones.
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip neither copies nor frees these buffers and reads them only in zip_close, so the
        // entries must outlive that call. The loop binds by reference for the same reason: a copy
        // would be gone too early.
        for (const auto& [name, bytes] : entries)
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }

    bool Restore() {
        // Empty until the callback has run, which keeps "not finished yet" apart from a restore
        // that ended with false.
        std::optional<bool> isRestored;
        CosZipUtil::UnZipData(Callback<bool>::Unowned([&isRestored](bool result) { isRestored = result; }),
                              true);
        EXPECT_TRUE(SpinUntil([&isRestored] { return isRestored.has_value(); }, [this] { RunFrames(); }));
        return isRestored.value_or(false);
    }

    /// Every file and folder below the data folder but the device's own, with a fingerprint of each file.
    static std::map<std::string, std::string> Everything() {
        // Without this, a save still in the buffer could reach the disk between two snapshots and
        // look like a change made by the restore.
        GameDataSaveBufferHelper::Flush();
        const fs::path saves = CosConst::SaveFolder();
        std::map<std::string, std::string> entries;
        for (auto entry = fs::recursive_directory_iterator(saves);
             entry != fs::recursive_directory_iterator(); ++entry) {
            const std::string name = fs::relative(entry->path(), saves).string();
            // The depth matters: only a top-level folder is exempt, and its contents are skipped
            // with it. The same name deeper down is still recorded.
            if (entry.depth() == 0 && IsTheDevicesOwn(name))
                entry.disable_recursion_pending();
            else
                entries[name] = entry->is_directory()
                                    ? "a folder"
                                    : std::to_string(std::hash<std::string>()(ReadFile(entry->path())));
        }
        return entries;
    }

    static bool IsTheDevicesOwn(const std::string& topLevelName) {
        return topLevelName == "local" || topLevelName == "cos_temp" || topLevelName == "morvane";
    }

    static std::set<std::string> FilesIn(const fs::path& folder, bool isRecursive) {
        std::set<std::string> names;
        const auto add = [&](const fs::directory_entry& entry) {
            // Folders are left out, so a test that cares about them has to look for them
            // separately.
            if (entry.is_regular_file())
                names.insert(fs::relative(entry.path(), folder).string());
        };
        if (isRecursive)
            std::ranges::for_each(fs::recursive_directory_iterator(folder), add);
        else
            std::ranges::for_each(fs::directory_iterator(folder), add);
        return names;
    }
};

TEST_F(CloudRestoreTest, TheSavesAreThoseOfTheBackupAndNoOlderCopyIsLeft) {
    GameDataSaveBufferHelper::Flush();
    const fs::path saves = CosConst::SaveFolder();
    WriteFile(saves / "Stray", "a file of the old game");
    // What an earlier restore may have left: a folder in a record's place, and one of a thousand files.
    fs::remove(saves / "InBagItemUserData");
    WriteFile(saves / "InBagItemUserData" / "x", "in the way");
    for (int file = 0; file < 1000; ++file)
        WriteFile(saves / "Left" / std::to_string(file), "");
    WriteFile(saves / "Backup" / "UserDataModel", "an old copy");
    WriteFile(saves / "Backup" / "BackupC" / "UserDataModel", "an older copy");
    WriteFile(CosConst::SdkFolder() / "morvane.data", "this device's own");
    Download({{"UserDataModel", "restored"}, {"InBagItemUserData", "restored bag"}});

    ASSERT_TRUE(Restore());
    // Finding InBagItemUserData here proves that it is a file again, since FilesIn would not list
    // a folder.
    EXPECT_EQ(FilesIn(saves, false), (std::set<std::string>{"InBagItemUserData", "UserDataModel"}));
    // Folders count this time, which shows that "Left" is gone as a whole and not just emptied.
    std::set<std::string> topLevel;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves))
        if (!IsTheDevicesOwn(entry.path().filename().string()))
            topLevel.insert(entry.path().filename().string());
    EXPECT_EQ(topLevel, (std::set<std::string>{"Backup", "InBagItemUserData", "UserDataModel"}));
    EXPECT_EQ(ReadFile(saves / "UserDataModel"), "restored");
    EXPECT_TRUE(fs::is_directory(saves / "Backup"));
    // The folder itself stays, but neither the old copy nor the one nested in BackupC may survive
    // beside the restored saves.
    EXPECT_TRUE(FilesIn(saves / "Backup", true).empty());
    EXPECT_EQ(ReadFile(CosConst::SdkFolder() / "morvane.data"), "this device's own");
    EXPECT_FALSE(fs::exists(CosConst::DownloadedArchive().parent_path() / "temp"));
}

// A backup is the records' files at the top and nothing else. A folder in a record's place would keep that
// record from ever being saved; an entry of no bytes weighs nothing against the size limits, but tens of
// thousands of them would be packed into every later backup.
TEST_F(CloudRestoreTest, AnArchiveOfAnythingButRecordsAtTheTopIsRefusedWhole) {
    using Entries = std::map<std::string, std::string>;
    Entries everyRecord;
    for (const std::string& name : GameDataManager::RecordFileNames())
        everyRecord[name] = "restored";
    // Comes to 45,001 entries with only one holding any bytes, so a limit on size alone would let
    // it through.
    Entries tooMany = {{"UserDataModel", "restored"}};
    for (int entry = 0; entry < 45'000; ++entry)
        tooMany["n" + std::to_string(entry)] = "";
    // Differs from the full set by a single empty entry. The full set is accepted at the end, so
    // this refusal can only be due to "Extra".
    Entries oneMore = everyRecord;
    oneMore["Extra"] = "";

    GameDataManager::Instance().SaveAllData();
    const std::map<std::string, std::string> before = Everything();
    // If the bag had no file yet, an unchanged snapshot would say nothing about whether a refused
    // archive harmed it.
    ASSERT_TRUE(before.contains("InBagItemUserData"));
    // The cases cover a folder made by a path, a folder entry of its own, a nested copy, an
    // unknown name, another spelling of a record's path, and a record's name found only inside a
    // folder. Most also hold a valid UserDataModel, so restoring just the good part would show up
    // as a change.
    for (const Entries& archive : {
             Entries{{"UserDataModel", "restored"}, {"InBagItemUserData/x", "a folder in the bag's place"}},
             Entries{{"UserDataModel", "restored"}, {"InBagItemUserData/", ""}},
             Entries{{"UserDataModel", "restored"}, {"Backup/UserDataModel", "restored"}},
             Entries{{"UserDataModel", "restored"}, {"Stray", "no record"}},
             Entries{{"UserDataModel", "restored"}, {"./InBagItemUserData", "restored"}},
             Entries{{"InBagItemUserData/UserDataModel", "restored"}},
             tooMany,
             oneMore,
         }) {
        Download(archive);
        EXPECT_FALSE(Restore()) << archive.rbegin()->first;
        // One snapshot serves all the rounds, because each refusal must leave the folder exactly
        // as it was. The label is the last name in sorted order: UserDataModel for the first five
        // archives, n9999 for tooMany.
        EXPECT_EQ(Everything(), before) << archive.rbegin()->first;
        EXPECT_FALSE(fs::exists(CosConst::DownloadedArchive().parent_path() / "temp"));
    }

    // A backup of every record is one.
    Download(everyRecord);
    ASSERT_TRUE(Restore());
    EXPECT_EQ(FilesIn(CosConst::SaveFolder(), false).size(), GameDataManager::RecordFileNames().size());
}

// Whatever put it there, a folder where a record's file goes does not keep the record from being saved.
TEST_F(CloudRestoreTest, ASaveMovesAsideAFolderInItsFilesPlace) {
    const fs::path saves = CosConst::SaveFolder();
    GameDataManager::Instance().SaveAllData();
    GameDataSaveBufferHelper::Flush();
    // Blocks both places where the record is kept: its own file and the copy under Backup.
    for (const fs::path& file : {saves / "InBagItemUserData", saves / "Backup" / "InBagItemUserData"}) {
        fs::remove(file);
        WriteFile(file / "x", "in the way");
    }

    // Saved twice, with a flush after each so that the two cannot merge into one write. By the end
    // both the file and its Backup copy must be readable records.
    GameDataManager::InBagItemUserData().SaveData();
    GameDataSaveBufferHelper::Flush();
    GameDataManager::InBagItemUserData().SaveData();
    GameDataSaveBufferHelper::Flush();
    for (const fs::path& file : {saves / "InBagItemUserData", saves / "Backup" / "InBagItemUserData"})
        EXPECT_TRUE(ReadSavedRecord(file)) << file;
    const fs::path aside = App::Get<DataFolder>().Private() / "in-the-way";
    EXPECT_EQ(ReadFile(aside / "InBagItemUserData" / "x"), "in the way");
    // Both folders had the same name, so the second one moved gets ".2" and does not overwrite the
    // first. Their contents are kept, not deleted.
    EXPECT_EQ(ReadFile(aside / "InBagItemUserData.2" / "x"), "in the way");
    // One message for each folder moved, and no more, although the record was saved twice.
    EXPECT_EQ(m_Log->Count("was a folder"), 2);
}

} // namespace
} // namespace quorin
