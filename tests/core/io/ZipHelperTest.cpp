/*
 * Packs and unpacks archives through ZipHelper's asynchronous calls and checks what ends up on
 * disk. Zip and UnZip start a job, and AwaitResult runs frames until its callback has stored the
 * outcome in m_Result. Forge builds archives directly with libzip, with names, contents and sizes
 * of the test's choosing. Unpacked then lists the files that came out, or a test adds up their
 * sizes.
 */
#include "core/io/ZipHelper.h"

#include "core/io/ZipArchive.h"

#include "core/io/FileUtil.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

#include <zip.h>

#include <filesystem>
#include <map>

namespace quorin {
namespace {

class ZipHelperTest : public AppTest, public Object {
protected:
    using Files = std::map<std::string, std::string>;

    bool Zip(const std::string& folder, const std::string& archive) {
        ZipHelper::AsyncZip(folder, archive, {this, [this](bool isDone) { m_Result = isDone; }});
        return AwaitResult();
    }

    bool UnZip(const std::string& archive) {
        const auto onDone = [this](bool isDone, const std::string& error) {
            // An error text comes with every failure and never with a success.
            EXPECT_EQ(error.empty(), isDone);
            m_Result = isDone;
        };
        // The target lies one level below out, so an entry that climbs out of it by one folder
        // still lands where Unpacked looks.
        ZipHelper::AsyncUnZip(archive, m_Root + "/out/target", {this, onDone});
        return AwaitResult();
    }

    bool AwaitResult() {
        // The callback must not run before the asynchronous call has returned; a result already
        // set here would mean that it did.
        EXPECT_FALSE(m_Result);
        SpinUntil([this] { return m_Result.has_value(); }, [this] { RunFrames(); });
        // Taking the result also clears it, so that the next call in the same test starts from
        // nothing.
        return std::exchange(m_Result, std::nullopt).value();
    }

    /// Stores entries under any name, as a stranger's archive might.
    std::string Forge(const Files& entries, zip_int32_t method = ZIP_CM_STORE) {
        // The path is the same each time, so a new archive replaces the last one.
        const std::string path = m_Root + "/forged";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The final 0 leaves the bytes with the caller, and libzip reads them only in
            // zip_close. The entries must therefore live until then, which the reference to them
            // ensures.
            const auto index = zip_file_add(archive, name.c_str(),
                                            zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    /// Everything in the target folder and beside it.
    Files Unpacked() const {
        Files files;
        // Names are relative to the target, so a file that escaped would appear as "../above" and
        // break the comparison.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root + "/out"))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(m_Root + "/out/target")] =
                    FileUtil::ReadFileByPath(entry.path());
        return files;
    }

    const std::string m_Root = FileUtil::DataFolder();
    std::optional<bool> m_Result;
};

TEST_F(ZipHelperTest, AFolderSurvivesTheRoundTrip) {
    const Files files = {{"save", std::string(5000, 'x')}, {"存档/empty", ""}};
    for (const auto& [name, bytes] : files)
        FileUtil::WriteFile("in/" + name, bytes);
    // Desktop litter must not be packed, and the older file already in the target must be
    // overwritten.
    FileUtil::WriteFile("in/.DS_Store", "litter");
    FileUtil::WriteFile("out/target/save", "older");

    // Without an archive path the zip is put beside the folder under its name: "in/" gives
    // "in.zip".
    ASSERT_TRUE(Zip(m_Root + "/in/", ""));
    ASSERT_TRUE(UnZip(m_Root + "/in.zip"));
    EXPECT_EQ(Unpacked(), files);
}

TEST_F(ZipHelperTest, AnEmptyFolderPacksButAMissingOneDoesNot) {
    std::filesystem::create_directory(m_Root + "/in");
    EXPECT_TRUE(Zip(m_Root + "/in", m_Root + "/a"));
    EXPECT_TRUE(UnZip(m_Root + "/a"));
    EXPECT_FALSE(Zip("", m_Root + "/b"));
    EXPECT_FALSE(Zip(m_Root + "/missing", m_Root + "/b"));
    // Neither failed call may leave a file behind.
    EXPECT_FALSE(FileUtil::FileExists(m_Root + "/b"));
}

TEST_F(ZipHelperTest, EntriesCannotLeaveTheTargetFolder) {
    ASSERT_TRUE(UnZip(Forge({{"../above", "1"},
                             {"a/../../sideways", "2"},
                             {m_Root + "/out/absolute", "3"},
                             {"__MACOSX/x", "4"},
                             {"inner.zip", "5"},
                             {"folder/", ""},
                             {"a/../kept", "6"},
                             {"a/Android", "7"}})));
    // Unwanted entries are skipped and the rest still unpack. "a/../../sideways" resolves to a
    // place above the target and is dropped, whereas "a/../kept" resolves to "kept" inside it. The
    // __MACOSX folder and the nested zip are dropped too, and a file called Android is renamed
    // ZipAndroid.
    EXPECT_EQ(Unpacked(), (Files{{"kept", "6"}, {"a/ZipAndroid", "7"}}));
    EXPECT_TRUE(std::filesystem::is_directory(m_Root + "/out/target/folder"));
}

TEST_F(ZipHelperTest, AMissingOrDamagedArchiveFails) {
    const std::string sound = *FileUtil::ReadFileByPathToByte(Forge({{"save", "1000 coins"}}));
    std::string altered = sound;
    // Forge stores without compression, so the text can be found in the archive. Turning 1000 into
    // 9000 keeps every length and offset intact, and only the entry's checksum gives it away.
    altered[altered.find("1000 coins")] = '9';

    EXPECT_FALSE(UnZip(m_Root + "/missing"));
    for (const std::string& bytes :
         {std::string("garbage"), std::string(), sound.substr(0, sound.size() / 2), altered}) {
        FileUtil::WriteFile("damaged", bytes);
        EXPECT_FALSE(UnZip(m_Root + "/damaged")) << bytes.size() << " bytes";
    }
    // One error for the missing archive and one for each of the four damaged ones.
    EXPECT_EQ(m_Log->Take("==解压错误:"), 5);
}

TEST_F(ZipHelperTest, AnArchiveThatUnpacksBeyondAnyRealSaveFails) {
    // Zeros pack into a thousandth of their size, so that a small download would fill the phone.
    const std::string largest(ZipArchive::kMaxEntryBytes, '0');
    // The limit itself is allowed: kMaxEntryBytes unpacks, and one byte more fails.
    const std::string tooLarge(ZipArchive::kMaxEntryBytes + 1, '0');
    EXPECT_TRUE(UnZip(Forge({{"UserDataModel", largest}}, ZIP_CM_DEFLATE)));
    EXPECT_FALSE(UnZip(Forge({{"UserDataModel", tooLarge}}, ZIP_CM_DEFLATE)));
    Files many;
    for (const char* name : {"a", "b", "c", "d", "e"})
        many.emplace(name, largest);
    // No entry here is too large by itself; the five together pass the limit on the whole archive.
    const std::string bomb = Forge(many, ZIP_CM_DEFLATE);
    EXPECT_LT(std::filesystem::file_size(bomb), ZipArchive::kMaxUnpackedBytes / 500);
    // Clears what the earlier archives unpacked, so that the sum below counts only this one.
    std::filesystem::remove_all(m_Root + "/out");
    EXPECT_FALSE(UnZip(bomb));
    std::uintmax_t unpacked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root + "/out/target"))
        unpacked += entry.is_regular_file() ? entry.file_size() : 0;
    // A refused archive may leave files behind, but the limit must stop it before they exceed the
    // total.
    EXPECT_LE(unpacked, ZipArchive::kMaxUnpackedBytes);
    EXPECT_EQ(m_Log->Take("bytes"), 2);
}

} // namespace
} // namespace quorin
