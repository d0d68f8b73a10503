#include "engine/base/Format.h"
#include "playtest/Sight.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "support/GameTest.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quorin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFullMessage = "The game cannot save: the device is full";

/// The game saves on a small file system of its own, which the test can fill up. It needs the right to
/// mount one, which root has; without it the test is skipped.
class FullDiskTest : public GameTest {
protected:
    FullDiskTest() {
        // In a mount namespace of its own, the file system goes with the process, whatever happens to it.
        if (unshare(CLONE_NEWNS) == 0)
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        m_Mount = fs::temp_directory_path() / Format("quorin-full-disk-{0}", getpid());
        fs::create_directories(m_Mount);
        m_IsMounted = mount("tmpfs", m_Mount.c_str(), "tmpfs", 0, "size=6m") == 0;
        m_MountError = std::strerror(errno);
        Options().game.settings.Set("language", "en");
        Options().game.dataFolder = m_Mount / "quorin";
    }

    ~FullDiskTest() override {
        if (m_IsMounted)
            umount2(m_Mount.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove(m_Mount, ignored);
    }

    void SetUp() override {
        if (!m_IsMounted)
            GTEST_SKIP() << "cannot mount a small file system: " << m_MountError;
        GameTest::SetUp();
    }

    void TearDown() override {
        if (IsRunning())
            GameTest::TearDown();
    }

    /// Writes a file until the file system has no room left.
    void FillUp() {
        std::ofstream filler(m_Mount / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    void EmptyAgain() { fs::remove(m_Mount / "filler"); }

    /// What the save thread does every 800 ms, and a frame to show it.
    void SaveCycle() {
        GameDataSaveBufferHelper::Flush();
        Wait(0.1);
    }

    fs::path m_Mount;
    bool m_IsMounted = false;
    std::string m_MountError;
};

TEST_F(FullDiskTest, NothingEarnedIsLostAndThePlayerIsToldWhileTheDiskIsFull) {
    Play("enter\ngive item1001 5");
    SaveCycle();
    EXPECT_FALSE(Sight::ShowsText(kFullMessage));

    FillUp();
    Play("give item1001 7");
    for (int cycle = 0; cycle < 3; ++cycle)
        SaveCycle();
    Sees(kFullMessage);
    EXPECT_EQ(GameDataSaveBufferHelper::CurrentFault(), SaveFault::NoSpace);

    EmptyAgain();
    SaveCycle();
    Gone("SaveTroubleNotice/Box");
    Play("give item1001 30");
    SaveCycle();

    // A kill keeps only what is on disk.
    GameDataSaveBufferHelper::Clear();
    Away(60);
    Play("enter\nexpect item1001 == 42");
}

} // namespace
} // namespace quorin
