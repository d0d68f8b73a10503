#include "engine/storage/DataFolder.h"
#include "support/ChildGame.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quorin {
namespace {

using Moment = std::chrono::steady_clock::time_point;
using namespace std::chrono_literals;

/// Longer than anything but a hang takes.
constexpr auto kPatience = 60s;

/// The game in a process of its own, putting a coin into the bag every few frames and printing the new
/// count. Its frames run as fast as they can, its save thread on the machine's time. Only a kill stops it.
class CountingGame {
public:
    CountingGame(const std::filesystem::path& dataFolder, const std::filesystem::path& script) {
        int output[2];
        if (pipe(output) != 0)
            throw std::runtime_error("no pipe");
        try {
            m_Process = StartPlaytest(dataFolder, script, output[1], output[0]);
        } catch (...) {
            close(output[0]);
            close(output[1]);
            throw;
        }
        close(output[1]);
        m_Reader = std::thread([this, input = fdopen(output[0], "r")] { Read(input); });
    }

    ~CountingGame() {
        if (m_Process > 0)
            Kill();
        m_Reader.join();
    }

    /// Waits until the game has counted for the first time; false if it ended first.
    bool AwaitCounting() const {
        return AwaitWithoutHanging([this] { return LastCount() >= 0; });
    }

    void Kill() {
        kill(m_Process, SIGKILL);
        int status = 0;
        waitpid(m_Process, &status, 0);
        m_Process = 0;
    }

    /// The highest count that the game has printed so far; -1 before the first.
    std::int64_t LastCount() const {
        const std::scoped_lock lock(m_Mutex);
        return m_LastCount;
    }

    /// Checks the condition until it holds; false only if it never does before a hang would be plain.
    static bool AwaitWithoutHanging(const std::function<bool()>& condition) {
        for (const Moment end = std::chrono::steady_clock::now() + kPatience; !condition();
             std::this_thread::sleep_for(20ms)) {
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }

private:
    void Read(std::FILE* input) {
        char line[256];
        long long count = 0;
        while (std::fgets(line, sizeof line, input))
            if (std::sscanf(line, "goods_gold %lld", &count) == 1) {
                const std::scoped_lock lock(m_Mutex);
                m_LastCount = count;
            }
        std::fclose(input);
    }

    pid_t m_Process = 0;
    std::thread m_Reader;
    mutable std::mutex m_Mutex;
    std::int64_t m_LastCount = -1;
};

std::int64_t SavedCoins(const Value& bag) {
    const Value* coins = bag.Find("Items") ? bag.At("Items").Find("goods_gold") : nullptr;
    return coins ? coins->At("Count").AsInteger() : -1;
}

/// The coins in the bag as its main file holds them; -1 while it cannot be read, as between a write and
/// its rename, or before the first.
std::int64_t CoinsOnDisk(const std::filesystem::path& bag) {
    const std::optional<Value> record = ReadSavedRecord(bag);
    return record ? SavedCoins(*record) : -1;
}

// A phone kills a game in the background without a word, and often while it saves. Every record loads
// from its main file, and the bag holds at least what the save thread had written before the kill: a
// kill in the middle of a write loses at most that write. The game's own pace decides when the kill
// comes within its cycle, not the machine's: the test waits for a write of what was counted, then kills
// at a random moment of the next cycle or two.
TEST(SaveKillTest, EveryRecordLoadsFromItsMainFileAndKeepsWhatWasWrittenBeforeTheKill) {
    const int kills = std::getenv("QUORIN_LONG_TESTS") ? 200 : 6;
    const DataFolder folder;
    const std::filesystem::path data = folder.Persistent() / "quorin";
    const std::filesystem::path bag = data / "InBagItemUserData";
    const std::filesystem::path script = folder.Persistent() / "count.play";
    {
        std::ofstream lines(script);
        lines << "load\n";
        for (int frame = 0; frame < 100'000; ++frame)
            lines << "give goods_gold 1\ngoods goods_gold\nwait 0.05\n";
    }

    std::mt19937 random(7);
    for (int kill = 0; kill < kills; ++kill) {
        CountingGame game(data, script);
        ASSERT_TRUE(game.AwaitCounting()) << "kill " << kill;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(0, 1200)(random)));
        // What the game had counted by now is on disk by a later write.
        const std::int64_t counted = game.LastCount();
        ASSERT_TRUE(CountingGame::AwaitWithoutHanging([&] { return CoinsOnDisk(bag) >= counted; }))
            << "the save thread wrote nothing after kill " << kill;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(0, 1600)(random)));
        game.Kill();

        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (!entry.is_regular_file())
                continue;
            const std::optional<Value> record = ReadSavedRecord(entry.path());
            ASSERT_TRUE(record) << entry.path().filename() << " after kill " << kill;
            if (entry.path() == bag)
                EXPECT_GE(SavedCoins(*record), counted) << "kill " << kill;
        }
    }
}

} // namespace
} // namespace quorin
