/*
 * Checks when RefreshContent packs and when it skips the work, on small files in a scratch folder.
 * Each test alters files or makes the pack report a fault, then calls Run, whose result tells
 * whether packing took place. What one run leaves on disk decides the next, so the order of runs
 * within a test matters.
 */
#include "engine/assets/Archive.h"
#include "pack/PackFiles.h"
#include "pack/Packer.h"

#include <gtest/gtest.h>

#include <string>

namespace quorin {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    ReplaceFile(file, text);
}

/// A content folder, a watched one and a program, with a pack that can be told to fail.
class RefreshContentTest : public testing::Test {
protected:
    RefreshContentTest() {
        m_Options.roots = {m_Folder / "content"};
        m_Options.watched = {m_Folder / "code"};
        m_Options.output = m_Folder / "out/data";
        m_Options.program = m_Folder / "bin/pack";
        Write(m_Folder / "content/texts.yaml", "Hello: {en: Hello}");
        Write(m_Folder / "code/Steps.cpp", "// steps");
        Write(m_Options.program, "v1");
    }

    /// Whether a run packed, and what it found.
    bool Run(bool faulty = false) {
        // Each run starts with no faults. The callback reports into the same object that
        // RefreshContent receives, which is how a run learns that its pack failed.
        Faults faults;
        return RefreshContent(m_Options, faults, [&] {
            ++m_Packs;
            // The archive is written even when the run is faulty, so its presence alone does not
            // mark a good run.
            Write(m_Options.output / kArchiveFileName, "packed");
            if (faulty)
                faults.Report({}, "a template names a missing sprite");
        });
    }

    ScratchFolder m_Folder;
    PackOptions m_Options;
    int m_Packs = 0;
};

TEST_F(RefreshContentTest, PacksOnlyWhatChangedSinceTheLastGoodRun) {
    EXPECT_TRUE(Run()) << "nothing packed yet";
    EXPECT_FALSE(Run()) << "nothing changed";
    EXPECT_FALSE(Run());

    // The rows build on each other: the sprite must be added before a later row can remove it.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"an input edited", [&] { Write(m_Options.roots.front() / "texts.yaml", "Hello: {en: Hi}"); }},
        {"an input added", [&] { Write(m_Options.roots.front() / "art/coin.svg", "<svg/>"); }},
        {"an input removed", [&] { std::filesystem::remove(m_Options.roots.front() / "art/coin.svg"); }},
        {"the packing code edited", [&] { Write(m_Options.watched.front() / "Steps.cpp", "// new steps"); }},
        {"pack built anew", [&] { Write(m_Options.program, "v2, rebuilt"); }},
        {"the output lost", [&] { std::filesystem::remove(m_Options.output / kArchiveFileName); }},
    };
    for (const auto& test : changes) {
        test.change();
        EXPECT_TRUE(Run()) << test.what;
        EXPECT_FALSE(Run()) << test.what << ", then nothing";
    }
    // One first pack plus one for each of the six rows; the runs that returned false must not have
    // called the callback.
    EXPECT_EQ(m_Packs, 1 + 6);
}

TEST_F(RefreshContentTest, AFaultyRunIsPackedAndCheckedAgainUntilItPasses) {
    EXPECT_TRUE(Run(true));
    EXPECT_TRUE(Run(true)) << "the same faults are found again, not passed over";
    EXPECT_TRUE(Run());
    EXPECT_FALSE(Run());
}

} // namespace
} // namespace quorin
