#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "engine/storage/DataFolder.h"
#include "support/ChildGame.h"
#include "support/SaveFiles.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quorin {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kCoinsOnThePhone = 898'135'900;
constexpr std::int64_t kCoinsInTheBackup = 4'321;

/// How a run of the game ended, and what it printed.
struct GameRun {
    int status = 0;
    std::string output;

    bool IsKilled() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    bool IsClean() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

/// The real game in a process of its own, on a script.
GameRun PlayInAProcess(const fs::path& dataFolder, const std::string& lines) {
    const fs::path script = dataFolder.parent_path() / "script.play";
    const fs::path printed = dataFolder.parent_path() / "printed.txt";
    std::ofstream(script) << lines;
    const int output = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0)
        throw std::runtime_error("cannot write " + printed.string());
    pid_t process = 0;
    try {
        process = StartPlaytest(dataFolder, script, output);
    } catch (...) {
        close(output);
        throw;
    }
    close(output);
    GameRun run;
    waitpid(process, &run.status, 0);
    run.output = FileUtil::ReadFileByPathToByte(printed.string()).value_or("");
    return run;
}

std::string Bag(std::int64_t coins) {
    return R"({"Items": {"goods_gold": {"ID": "goods_gold", "Count": )" + std::to_string(coins) + "}}}";
}

std::string Profile(const std::string& backupInfo) {
    return R"({"sucBackupInfo": ")" + backupInfo + R"("})";
}

void LayFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A rich local game with what an earlier restore left beside it, and a downloaded backup.
void LayOut(const fs::path& saves) {
    fs::remove_all(saves);
    LayFile(saves / "InBagItemUserData", Bag(kCoinsOnThePhone));
    LayFile(saves / "UserDataModel", Profile("local"));
    LayFile(saves / "Backup" / "InBagItemUserData", Bag(kCoinsOnThePhone - 1));
    LayFile(saves / "Stray", "no record");
    LayFile(saves / "Left" / "Behind", "no record either");

    const fs::path archive = saves / "cos_temp" / "get" / "cosdata.zip";
    fs::create_directories(archive.parent_path());
    const std::map<std::string, std::string> entries = {{"InBagItemUserData", Bag(kCoinsInTheBackup)},
                                                        {"UserDataModel", Profile("backed up")}};
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

/// The backup information of the profile on the disk, in either of the forms that the game reads.
std::string BackupInfoOnDisk(const fs::path& saves) {
    const std::string text = FileUtil::ReadFileByPathToByte((saves / "UserDataModel").string()).value_or("");
    const std::optional<Value> record =
        text.starts_with('{') ? JsonUtil::TryParse(text) : ReadSavedRecord(saves / "UserDataModel");
    const Value* info = record ? record->Find("sucBackupInfo") : nullptr;
    return info ? info->AsString() : "";
}

std::int64_t CoinsPrinted(const std::string& output) {
    long long coins = -1;
    const std::size_t line = output.find("goods_gold ");
    if (line != std::string::npos)
        std::sscanf(output.c_str() + line, "goods_gold %lld", &coins);
    return coins;
}

// A phone may kill the game at any moment of a restore, and the next start must find one whole game: the
// local one before the restore took effect, the backup after.
TEST(RestoreKillTest, AKillAtAnyStepOfARestoreLeavesTheOldGameOrTheNewOneWhole) {
    const DataFolder folder;
    const fs::path saves = folder.Persistent() / "quorin";
    constexpr int kMostSteps = 60;
    int firstStepOfTheBackup = 0;
    int step = 1;
    for (; step <= kMostSteps; ++step) {
        LayOut(saves);
        const GameRun restore = PlayInAProcess(saves, "restore " + std::to_string(step) + "\n");
        ASSERT_TRUE(restore.IsKilled() || restore.IsClean()) << "step " << step << ": " << restore.output;

        const GameRun next = PlayInAProcess(saves, "load\ngoods goods_gold\n");
        ASSERT_TRUE(next.IsClean()) << "step " << step << ": " << next.output;
        const std::int64_t coins = CoinsPrinted(next.output);
        const bool isBackup = coins == kCoinsInTheBackup;
        EXPECT_TRUE(isBackup || coins == kCoinsOnThePhone) << "step " << step << ": " << coins << " coins";
        EXPECT_EQ(BackupInfoOnDisk(saves), isBackup ? "backed up" : "local") << "step " << step;
        EXPECT_EQ(fs::exists(saves / "Stray"), !isBackup) << "step " << step;
        EXPECT_EQ(fs::exists(saves / "Left"), !isBackup) << "step " << step;
        EXPECT_FALSE(fs::exists(saves / "local" / "restore")) << "step " << step;
        // Once a kill finds the backup taken, every later one does.
        if (isBackup && firstStepOfTheBackup == 0)
            firstStepOfTheBackup = step;
        EXPECT_TRUE(isBackup || firstStepOfTheBackup == 0) << "step " << step;
        if (restore.IsClean()) {
            EXPECT_NE(restore.output.find("restored"), std::string::npos) << restore.output;
            break;
        }
    }
    EXPECT_LT(step, kMostSteps);
    // Kills came both before and after the restore took effect.
    EXPECT_GT(firstStepOfTheBackup, 1);
}

} // namespace
} // namespace quorin
