/*
 * Writes far more than a FileLog's limit and checks that the current and the old file stay within
 * it, hold the newest lines without a gap between them, and that a later log starts the file anew.
 */
#include "engine/host/FileLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace quorin {
namespace {

// A missing or empty file gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A screen that warns every frame, for an hour, must not fill the player's disk.
TEST(FileLogTest, ARunThatLogsWithoutEndKeepsTwoFilesOfItsNewestLines) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorin-file-log-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "game.log";
    const std::filesystem::path old = FileLog::OldFileOf(file);
    EXPECT_EQ(old.filename(), "game.old.log");
    {
        FileLog log(1000);
        log.Open(file);
        // The lines come to 4390 bytes, over four times the limit, so the old file must be
        // replaced more than once.
        for (int i = 0; i < 500; ++i)
            log.Write(Severity::Info, "line " + std::to_string(i));
    }
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(old), 1000u);
    EXPECT_GE(std::filesystem::file_size(old), 900u);
    const std::string newest = ReadAll(file);
    EXPECT_TRUE(newest.ends_with("line 499\n")) << newest;
    const std::string older = ReadAll(old);
    // The search starts before the final newline and finds the last line's number; stoul stops at
    // the newline.
    const std::size_t lastOfOld = std::stoul(older.substr(older.rfind("line ", older.size() - 2) + 5));
    EXPECT_TRUE(newest.starts_with("line " + std::to_string(lastOfOld + 1) + "\n")) << newest;

    // The next run begins its own file.
    FileLog next;
    next.Open(file);
    next.Write(Severity::Info, "again");
    EXPECT_EQ(ReadAll(file), "again\n");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quorin
