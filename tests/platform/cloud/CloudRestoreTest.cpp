#include "platform/cloud/CosConst.h"
#include "platform/cloud/CosZipUtil.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "support/LoopbackServer.h"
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
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string ReadFile(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Puts a downloaded backup in place, as the storage client leaves it.
    static void Download(const std::map<std::string, std::string>& entries) {
        const fs::path archive = CosConst::DownloadedArchive();
        fs::create_directories(archive.parent_path());
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries)
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }

    bool Restore() {
        std::optional<bool> isRestored;
        CosZipUtil::UnZipData(Callback<bool>::Unowned([&isRestored](bool result) { isRestored = result; }),
                              true);
        EXPECT_TRUE(SpinUntil([&isRestored] { return isRestored.has_value(); }, [this] { RunFrames(); }));
        return isRestored.value_or(false);
    }

    static std::set<std::string> FilesIn(const fs::path& folder, bool isRecursive) {
        std::set<std::string> names;
        const auto add = [&](const fs::directory_entry& entry) {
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
    WriteFile(saves / "Backup" / "UserDataModel", "an old copy");
    WriteFile(saves / "Backup" / "BackupC" / "UserDataModel", "an older copy");
    WriteFile(CosConst::SdkFolder() / "morvane.data", "this device's own");
    Download({{"UserDataModel", "restored"}, {"InBagItemUserData", "restored bag"}});

    ASSERT_TRUE(Restore());
    EXPECT_EQ(FilesIn(saves, false), (std::set<std::string>{"InBagItemUserData", "UserDataModel"}));
    EXPECT_EQ(ReadFile(saves / "UserDataModel"), "restored");
    EXPECT_TRUE(fs::is_directory(saves / "Backup"));
    EXPECT_TRUE(FilesIn(saves / "Backup", true).empty());
    EXPECT_EQ(ReadFile(CosConst::SdkFolder() / "morvane.data"), "this device's own");
    EXPECT_FALSE(fs::exists(CosConst::DownloadedArchive().parent_path() / "temp"));
}

} // namespace
} // namespace quorin
