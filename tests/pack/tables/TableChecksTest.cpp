#include "pack/tables/TableChecks.h"
#include "config/loading/TableFiles.h"
#include "pack/PackFiles.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>
#include <regex>

namespace quorin {

namespace {

/// Tables straight from the JSON files of a folder.
class LooseTableFiles final : public TableFiles {
public:
    explicit LooseTableFiles(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::optional<std::string> ReadEncoded(std::string_view table) const override {
        return std::filesystem::exists(PathOf(table)) ? std::nullopt : TableFiles::ReadEncoded(table);
    }

    std::optional<std::string> ReadText(std::string_view table) const override {
        return std::filesystem::exists(PathOf(table)) ? ReadWholeFile(PathOf(table))
                                                      : TableFiles::ReadText(table);
    }

private:
    std::filesystem::path PathOf(std::string_view table) const {
        return m_Folder / (std::string(table) + ".json");
    }

    std::filesystem::path m_Folder;
};

class TableChecksTest : public AppTest {
protected:
    TableChecksTest() {
        std::filesystem::create_directories(m_Root / "tables");
        App::Provide<TableFiles>(std::make_shared<LooseTableFiles>(m_Root / "tables"));
    }

    /// Puts a text in place of the first match of a pattern in a shipped table.
    void Edit(const std::string& table, const std::string& pattern, const std::string& replacement) {
        const std::string json = App::Get<TableFiles>().ReadText(table).value();
        ReplaceFile(m_Root / "tables" / (table + ".json"),
                    std::regex_replace(json, std::regex(pattern), replacement,
                                       std::regex_constants::format_first_only));
    }

    std::vector<std::string> Check() {
        Faults faults;
        CheckTables(m_Root / ".", true, faults);
        return faults.GetLines();
    }

    ScratchFolder m_Root;
};

TEST_F(TableChecksTest, NamesFileLineAndRowOfEachBreach) {
    Edit("CustomerCfgs", R"("PlayAgainProb": \d+)", R"("PlayAgainProb": 100)");
    Edit("CustomerCfgs", "\"pcgame_1001\"", "\"pcgame_9\"");
    Edit("StaffCfgs", R"("Level": 3)", R"("Level": 30)");
    Edit("StaffCfgs", "needVIP", "needVip");
    Edit("AchievementCfgs", R"("NameID": "\w+")", R"("NameID": "Untranslated")");
    Edit("GameSettings", R"("DefaultCoins": \d+)", R"("DefaultCoins": 1)");

    using testing::ContainsRegex;
    EXPECT_THAT(Check(), testing::UnorderedElementsAre(
                             ContainsRegex("CustomerCfgs.json:2: .*cus_1001: .*never leaves"),
                             ContainsRegex("CustomerCfgs.json:2: .*no PC game named \"pcgame_9\""),
                             ContainsRegex("StaffCfgs.json:2: .*staff_1001: levels must count up from 0"),
                             ContainsRegex("StaffCfgs.json:2: .*no condition named \"needVip\""),
                             ContainsRegex("AchievementCfgs.json:2: .*no text named \"Untranslated\""),
                             ContainsRegex("GameSettings.json:1: .*first desk and PC")));
}

} // namespace

} // namespace quorin
