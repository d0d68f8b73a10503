/*
 * Checks which saved state survives when files are damaged, writes fail or the game restarts. A
 * test changes the live record, then either writes it at once with SaveName() or queues a snapshot
 * with SaveData(), which GameDataSaveBufferHelper writes on Flush() or Stop(). It then inspects or
 * overwrites the files and relaunches, so that the loader has to choose between the main file, the
 * backup and the second backup. Faults come back by two paths: reports collected in m_Progress,
 * and the helper's CurrentFault().
 */
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SLTools.h"
#include "save/files/SecretHelper.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "support/SavedGameTest.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace quorin {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveFilesTest : public SavedGameTest {
protected:
    // With an empty folder the join adds only a separator, so Path() is the main file, while
    // "Backup" and "Backup/BackupC" lead to its two copies.
    std::string Path(const std::string& folder = "") const {
        return m_Folder.Persistent() / folder / "UserDataModel";
    }
    // A file that cannot be read comes back as an empty string; SavedName() would then throw,
    // since substr(3) starts past its end.
    std::string Bytes(const std::string& folder = "") const {
        return FileUtil::ReadFileByPathToByte(Path(folder)).value_or("");
    }
    // Asks the manager at each call, so the tests need not keep a reference across a relaunch.
    static std::string& Name() { return GameDataManager::UserDataModel().Name; }

    // Goes through SLTools directly and not through the helper's queue, so the files can be
    // checked as soon as it returns, even after Stop().
    void SaveName(std::string name) {
        Name() = std::move(name);
        SLTools::Save(GameDataManager::UserDataModel());
    }
    /// Leaves "newest" in the main file, "previous" in the backup and "at start" in the second backup.
    void FillAllCopies() {
        SaveName("at start");
        // The relaunch loads "at start" and copies it to the second backup. The two saves that
        // follow then touch only the main file and the first backup.
        Away(1);
        SaveName("previous");
        // Each save first moves the state of the main file into the backup, so this one puts
        // "previous" there.
        SaveName("newest");
        Quit();
    }
    /// The name as the main file holds it now.
    std::string SavedName() const {
        // Decrypts the file itself instead of asking the loader, whose fallback to a backup would
        // hide a main file that was not written. The first three bytes are the mark, which is not
        // Base64.
        const std::string json =
            Crypto::AesDecrypt(Crypto::FromBase64(Bytes().substr(3)), "QuorinNightShift", CipherMode::CBC);
        return JsonUtil::Parse(json).At("Name").AsString();
    }
    // Two frames pass first, so that a report handed over to the game loop counts too. The
    // exchange empties the list, and the next call returns only what came later.
    std::vector<std::string> TakeReports() {
        RunFrames(2);
        return std::exchange(m_Progress->reports, {});
    }
};

TEST_F(SaveFilesTest, AFileIsAMarkAndBase64OfJsonUnderTheDocumentedKey) {
    SaveName("小王");
    // These three bytes are the UTF-8 byte order mark.
    ASSERT_TRUE(Bytes().starts_with("\xEF\xBB\xBF"));
    const std::string json =
        Crypto::AesDecrypt(Crypto::FromBase64(Bytes().substr(3)), "QuorinNightShift", CipherMode::CBC);
    EXPECT_EQ(JsonUtil::Parse(json).At("Name").AsString(), "小王");
    // printf '{}' | openssl enc -aes-128-cbc -K 51756f72696e4e696768745368696674 -iv 0 -base64
    EXPECT_EQ(SecretHelper::AESEncrypt("{}"), "cGACp24IYSwu8iGhEJR0fd==");
}

TEST_F(SaveFilesTest, PlainJsonLoadsAndKeepsDefaultsForMissingKeys) {
    Quit();
    FileUtil::WriteFileByPath(Path(), R"({"Name": "Ada", "unknown": 1})");
    Launch();
    EXPECT_EQ(Name(), "Ada");
    // The file holds no LoginTimes, so this value comes from the default and the launch, not from
    // the JSON.
    EXPECT_EQ(GameDataManager::UserDataModel().LoginTimes, 2);
    // Loading copies the main file byte for byte, even when it is plain JSON. FillAllCopies()
    // relies on this copy.
    EXPECT_EQ(Bytes("Backup/BackupC"), Bytes());
}

TEST_F(SaveFilesTest, AnyKindOfDamageFallsBackToThePreviousState) {
    FillAllCopies();
    const std::string good = Bytes();
    std::string flipped = good;
    // Index 3 is the first Base64 character after the mark. The text stays valid Base64, and the
    // damage shows only after decryption, where it garbles the first block of the JSON.
    flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
    // Sound JSON that holds none of the record's keys is no state of it either.
    const std::vector<std::string> damaged{good.substr(0, good.size() / 2), flipped,        "",
                                           R"({"LoginTimes": []})",         R"({"Name": )", "{}",
                                           R"({"NoSuchKey": "Ada"})",       "[]",           "7"};

    for (const std::string& text : damaged) {
        // The main file is spoilt anew in each round while the game is closed. All nine rounds can
        // expect "previous" only because neither the recovery nor Quit() changes the backup.
        FileUtil::WriteFileByPath(Path(), text);
        Launch();
        EXPECT_EQ(Name(), "previous") << text;
        // An empty file falls back silently; the other kinds of damage give exactly one report
        // each.
        EXPECT_EQ(TakeReports(), text.empty() ? std::vector<std::string>()
                                              : std::vector<std::string>{"主存档反序列化错误UserDataModel"});
        Quit();
    }
}

TEST_F(SaveFilesTest, AHugeValueInADamagedFileIsQuotedOnlyInPart) {
    FillAllCopies();
    // A mebibyte of digits ending in "x" is no number, so reading it fails with a value far too
    // long to quote whole.
    FileUtil::WriteFileByPath(Path(), Format(R"({{"LoginTimes": "{0}"}})", std::string(1 << 20, '7') + "x"));
    Launch();
    EXPECT_EQ(Name(), "previous");
    for (const auto& line : m_Log->Lines())
        EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 80);
}

TEST_F(SaveFilesTest, TheSecondBackupAndThenANewGameAreTheLastResorts) {
    FillAllCopies();
    FileUtil::WriteFileByPath(Path(), "rubbish");
    FileUtil::WriteFileByPath(Path("Backup"), "rubbish");
    Launch();
    EXPECT_EQ(Name(), "at start");
    // Drops the reports of the first load, so that the list below belongs to the second one alone.
    TakeReports();

    FileUtil::WriteFileByPath(Path("Backup/BackupC"), "rubbish");
    // Nothing was saved since the recovery, so the main file and the backup are still rubbish and
    // now all three copies fail.
    Away(1);
    EXPECT_EQ(Name(), "");
    // The reports follow the order of the attempts. The backup's message comes twice, once for
    // each backup, before the one that says nothing was left.
    EXPECT_THAT(TakeReports(),
                ElementsAre("主存档反序列化错误UserDataModel", "备份档反序列化错误UserDataModel",
                            "备份档反序列化错误UserDataModel", "主存档_备份存档_异常UserDataModel"));
}

TEST_F(SaveFilesTest, ADamagedMainFileNeverReplacesABackup) {
    FillAllCopies();
    const std::string backup = Bytes("Backup");
    const std::string secondBackup = Bytes("Backup/BackupC");
    FileUtil::WriteFileByPath(Path(), "rubbish");
    Launch();
    // A save normally copies the main file to the backup first. Here that would replace the last
    // good state with rubbish, so the copy has to be left out.
    SaveName("recovered");
    EXPECT_EQ(Bytes("Backup"), backup);
    EXPECT_EQ(Bytes("Backup/BackupC"), secondBackup);

    // The main file is sound again after one save, so the next save resumes copying it.
    const std::string recovered = Bytes();
    SaveName("later");
    EXPECT_EQ(Bytes("Backup"), recovered);
}

TEST_F(SaveFilesTest, AFullDiskLosesNoEarlierStateAndLeavesNoDraft) {
    SaveName("kept");
    // The size limit below holds for the whole process, so the save thread must not be writing
    // meanwhile.
    GameDataSaveBufferHelper::Stop();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the code can handle.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // First the backup does not fit, then only the main file does not.
    for (const rlim_t room : {10, 2000}) {
        // Only the soft limit drops. The hard one stays, since an ordinary process could not raise
        // it again. At 2000 bytes the small old record fits, but the name of 4000 characters does
        // not.
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        SaveName(std::string(4000, 'x'));
        setrlimit(RLIMIT_FSIZE, &usual);
    }
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(TakeReports(),
                ElementsAre("备份档文件写入不成功_UserDataModel", "主存档文件写入不成功_UserDataModel"));
    // Saved files have no extension, so one that does is a draft left behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Persistent()))
        EXPECT_FALSE(entry.path().has_extension()) << entry.path();
    // The live record still holds the long name, so "kept" can come only from disk.
    Away(1);
    EXPECT_EQ(Name(), "kept");
}

TEST_F(SaveFilesTest, TheMainFileIsWrittenWhenItsBackupCannotBe) {
    SaveName("first");
    SaveName("second");
    // With a plain file in the folder's place, no backup can be created below it.
    std::filesystem::remove_all(m_Folder.Persistent() / "Backup");
    FileUtil::WriteFileByPath(m_Folder.Persistent() / "Backup", "a file where a folder is");
    SaveName("newest");
    SaveName("newer still");
    EXPECT_EQ(SavedName(), "newer still");
    // Two saves failed to make a backup, yet the lasting fault is reported once.
    EXPECT_THAT(TakeReports(), ElementsAre("备份档文件写入不成功_UserDataModel"));
}

TEST_F(SaveFilesTest, AWriteThatFailsIsTriedAgainEachCycleUntilItWorks) {
    SaveName("before");
    const std::filesystem::path drafts = m_Folder.Temporary();
    // Without a drafts folder the write fails before it reaches the real files, which is why
    // "before" is still readable below.
    std::filesystem::remove_all(drafts);
    FileUtil::WriteFileByPath(drafts, "a file where the drafts go");
    Name() = "earned";
    GameDataManager::UserDataModel().SaveData();
    for (int cycle = 0; cycle < 3; ++cycle) {
        // No new SaveData() comes between the cycles: the helper itself has to keep the failed
        // snapshot and try it again.
        GameDataSaveBufferHelper::Flush();
        EXPECT_EQ(GameDataSaveBufferHelper::CurrentFault(), SaveFault::Unwritable);
    }
    EXPECT_EQ(SavedName(), "before");
    // A fault that lasts is reported when it begins, not at every try.
    const std::vector<std::string> reports = TakeReports();
    for (const char* report : {"备份档文件写入不成功_UserDataModel", "主存档文件写入不成功_UserDataModel"})
        EXPECT_EQ(std::ranges::count(reports, report), 1) << report;

    // Only the obstacle goes; the folder is not put back, so the next write has to cope without
    // it.
    std::filesystem::remove(drafts);
    GameDataSaveBufferHelper::Flush();
    EXPECT_EQ(SavedName(), "earned");
    EXPECT_EQ(GameDataSaveBufferHelper::CurrentFault(), SaveFault::None);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(SaveFilesTest, ANewerSnapshotReplacesOneThatFailed) {
    const std::filesystem::path drafts = m_Folder.Temporary();
    std::filesystem::remove_all(drafts);
    FileUtil::WriteFileByPath(drafts, "a file where the drafts go");
    Name() = "older";
    GameDataManager::UserDataModel().SaveData();
    // This write fails and leaves "older" waiting. The later snapshot must take its place, or a
    // retry could bring the old name back.
    GameDataSaveBufferHelper::Flush();
    Name() = "newer";
    GameDataManager::UserDataModel().SaveData();
    std::filesystem::remove(drafts);
    GameDataSaveBufferHelper::Flush();
    EXPECT_EQ(SavedName(), "newer");
    TakeReports();
}

/// A record with a number that JSON cannot hold.
class EndlessRecord final : public BaseUserData<EndlessRecord> {
public:
    double rate = 1;

private:
    FIELDS(rate)
};

TEST_F(SaveFilesTest, ARecordThatCannotBeWrittenIsAnErrorThatTheGameShows) {
    EndlessRecord record;
    // JSON has no form for infinity, so the failure lies in the record and not in the disk, and
    // the fault is Unencodable rather than Unwritable.
    record.rate = std::numeric_limits<double>::infinity();
    record.SaveData();
    GameDataSaveBufferHelper::Flush();
    // A second cycle shows that the message is logged once and not per cycle.
    GameDataSaveBufferHelper::Flush();
    EXPECT_EQ(m_Log->Take("EndlessRecord cannot be saved: a number is not finite"), 1);
    EXPECT_EQ(GameDataSaveBufferHelper::CurrentFault(), SaveFault::Unencodable);

    record.rate = 2;
    record.SaveData();
    GameDataSaveBufferHelper::Flush();
    EXPECT_EQ(GameDataSaveBufferHelper::CurrentFault(), SaveFault::None);
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Persistent() / "EndlessRecord"));
}

TEST_F(SaveFilesTest, QuittingWritesTheRecordAsItWasWhenLastSaved) {
    for (const char* name : {"first", "second"}) {
        Name() = name;
        GameDataManager::UserDataModel().SaveData();
    }
    Name() = "never saved";
    // Stop() writes what was queued. The name set just before was not part of a snapshot, and the
    // SaveData() after it comes too late.
    GameDataSaveBufferHelper::Stop();
    GameDataManager::UserDataModel().SaveData();
    Away(1);
    EXPECT_EQ(Name(), "second");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(SaveFilesTest, AQueuedSnapshotDoesNotUndoALaterDirectSave) {
    Name() = "queued";
    GameDataManager::UserDataModel().SaveData();
    // The snapshot of "queued" is still waiting here. Written at quitting, it would replace the
    // newer state.
    SaveName("direct");
    Away(1);
    EXPECT_EQ(Name(), "direct");
}

TEST_F(SaveFilesTest, ARestartReadsEveryRecordFromTheRestoredFiles) {
    GameDataManager::TempUserData().Set("flag", "local");
    GameDataManager::Instance().StopRun();
    // Read and written while the cloud save is still on its way.
    GameDataManager::TempUserData().Set("flag", "meanwhile");
    FileUtil::WriteFile("TempUserData", R"({"datas": {"flag": "cloud"}})");
    FileUtil::WriteFileByPath(Path(), R"({"Name": "cloud"})");

    GameDataSaveBufferHelper::Start();
    // Had the value set meanwhile stayed queued, this cycle would write it over the restored file
    // before LoadAll() reads it.
    GameDataSaveBufferHelper::Flush();
    GameDataManager::Instance().LoadAll();
    EXPECT_EQ(GameDataManager::TempUserData().Get("flag"), "cloud");
    EXPECT_EQ(Name(), "cloud");
}

TEST_F(SaveFilesTest, AFaultIsReportedOnceAndCutByCharacters) {
    std::string longText;
    for (int i = 0; i < 300; ++i)
        longText += "错";
    SLTools::OnExcMsg(longText);
    SLTools::OnExcMsg(longText);
    SLTools::OnExceptionEvent("");
    // Each character takes three bytes in UTF-8, so 900 bytes are cut to 255 characters, or 765
    // bytes. The repeated message and the empty one add nothing.
    EXPECT_THAT(m_Progress->reports, ElementsAre(longText.substr(0, 255 * 3)));
}

/// A record that cannot be prepared for saving.
class UnsavableRecord final : public BaseUserData<UnsavableRecord> {
public:
    int stock = 1;

private:
    FIELDS(stock)
    void BeforeSave() override { throw std::runtime_error("the stock is being counted"); }
};

TEST_F(SaveFilesTest, ARecordThatCannotBeCopiedIsReportedOnceAndLosesOnlyThatSave) {
    UnsavableRecord record;
    // The exception from BeforeSave() must not leave SaveData(), and the second failure adds no
    // second report.
    record.SaveData();
    record.SaveData();
    GameDataManager::UserDataModel().SaveData();
    EXPECT_THAT(TakeReports(), ElementsAre("存档Clone失败_UnsavableRecord"));
    EXPECT_EQ(record.stock, 1);
    Away(1);
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Persistent() / "UnsavableRecord"));
}

TEST_F(SaveFilesTest, TheCipherCutsItsKeyAndRefusesWhatIsNoCipherText) {
    const std::string text =
        SecretHelper::AESEncrypt("sixteen bytes...", "0123456789abcdef", CipherMode::CBC);
    // Only the first 16 bytes of the key count, so the longer key still decrypts the text.
    EXPECT_EQ(SecretHelper::AESDecrypt(text, "0123456789abcdef and more", CipherMode::CBC),
              "sixteen bytes...");
    EXPECT_EQ(SecretHelper::AESDecrypt("not Base64!"), "");
    // Fifteen bytes are valid Base64 content but no whole AES block; the result is empty instead
    // of an exception.
    EXPECT_EQ(SecretHelper::AESDecrypt(Crypto::ToBase64(std::string(15, 'x'))), "");
    // DesDecode() returns only the first line of what was encoded.
    EXPECT_EQ(SecretHelper::DesDecode(SecretHelper::DesEncode("one\ntwo", "8 bytes.", "8 others"), "8 bytes.",
                                      "8 others"),
              "one");
}

} // namespace

} // namespace quorin
