/*
 * Writes preferences through one object or as raw text, then reads the file with another, so that
 * what is checked is what reached the disk. Flush must come before the second object is made.
 */
#include "engine/storage/Preferences.h"
#include "engine/host/Files.h"
#include "engine/storage/DataFolder.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class PreferencesTest : public AppTest {
protected:
    // Must stay above m_File, whose initialiser uses it.
    DataFolder m_Folder;
    std::filesystem::path m_File = m_Folder.Private() / "preferences.json";
};

TEST_F(PreferencesTest, KeepsIntegersAndTextsApartAcrossRuns) {
    Preferences first(m_File);
    first.SetInt("Count", -7);
    first.SetInt("Gone", 1);
    first.Save();
    first.SetString("Name", "网吧 \"1\"\n");
    first.DeleteKey("Gone");
    first.Flush();

    const Preferences second(m_File);
    EXPECT_EQ(second.GetInt("Count"), -7);
    EXPECT_EQ(second.GetString("Name"), "网吧 \"1\"\n");
    // A number is not turned into text: the caller's default comes back.
    EXPECT_EQ(second.GetString("Count", "none"), "none");
    EXPECT_FALSE(second.HasKey("Gone"));
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty) {
    // The closing brace is missing, so the text does not parse.
    WriteFileAtomically(m_File, "{\"Count\": 3");
    EXPECT_FALSE(Preferences(m_File).HasKey("Count"));
    EXPECT_EQ(m_Log->Count("damaged"), 1);
}

TEST_F(PreferencesTest, LeavesOutAnIntegerThatAnIntCannotHold) {
    WriteFileAtomically(m_File, R"({"Low": -2147483648, "High": 2147483647, "Under": -2147483649,
                                    "Over": 2147483648, "Huge": 18446744073709551615})");
    const Preferences preferences(m_File);

    EXPECT_EQ(preferences.GetInt("Low"), -2147483648);
    EXPECT_EQ(preferences.GetInt("High"), 2147483647);
    // Values out of range are dropped, not clamped or wrapped; the last is also too large for a
    // signed 64-bit integer.
    for (const char* key : {"Under", "Over", "Huge"}) {
        EXPECT_FALSE(preferences.HasKey(key)) << key;
        EXPECT_EQ(preferences.GetInt(key, 5), 5) << key;
    }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    WriteFileAtomically(m_File, "{\"Count\": 1}");
    const std::string draft = m_File.string() + ".new";
    // A directory in the draft's place makes the write fail.
    std::filesystem::create_directory(draft);
    Preferences preferences(m_File);
    preferences.SetInt("Count", 2);
    preferences.Flush();
    EXPECT_EQ(Preferences(m_File).GetInt("Count"), 1);

    std::filesystem::remove(draft);
    // No value is set in between, so the failed Flush must have kept the change pending.
    preferences.Flush();
    EXPECT_EQ(Preferences(m_File).GetInt("Count"), 2);
}

} // namespace
} // namespace quorin
