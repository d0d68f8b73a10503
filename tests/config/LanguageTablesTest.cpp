#include "config/settings/LanguageTables.h"
#include "config/loading/ProtobufLoader.h"
#include "core/language/LanguageManager.h"
#include "core/text/Strings.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

/// Each table's rows, in every language, read as the game reads them; of two rows with one id the later.
std::map<std::string, Multi_Language_Text, std::less<>> ReadWholeTables() {
    std::map<std::string, Multi_Language_Text, std::less<>> rows;
    for (const char* table : {"OtherLanguages", "ViewLanguage", "GuideLanguages"})
        for (Multi_Language_Text& row : ProtobufLoader::LoadRows<Multi_Language_Text>(table))
            rows.insert_or_assign(row.ID, std::move(row));
    return rows;
}

/// The most that the ids, the Chinese and one other language's column of `rows` can take: their bytes, and
/// a string's own size and its short buffer for each.
std::size_t MostBytesOf(const std::map<std::string, Multi_Language_Text, std::less<>>& rows,
                        MultiLanguageType language) {
    constexpr std::size_t kPerString = sizeof(std::string) + 16;
    std::size_t bytes = 0;
    for (const auto& [id, row] : rows)
        bytes += 2 * id.size() + row.Chinese.size() +
                 (IsChineseColumn(language) ? 0 : ColumnOf(row, language).size()) + 3 * kPerString;
    return bytes;
}

class LanguageTablesTest : public AppTest {};

// The game holds of each text its Chinese and the language shown, not all seven, nor, until a lookup misses
// its row, each row's Chinese a second time: a change of language reads the new one, which every lookup then
// shows, and lets the one before go.
TEST_F(LanguageTablesTest, HoldOnlyTheChineseAndTheLanguageShownAndFollowAChange) {
    const auto rows = ReadWholeTables();
    LanguageManager& texts = LanguageManager::Instance();
    texts.Language = MultiLanguageType::English;
    LoadLanguageTables();
    for (const MultiLanguageType language : {MultiLanguageType::English, MultiLanguageType::German,
                                             MultiLanguageType::Korean, MultiLanguageType::Chinese}) {
        if (language != MultiLanguageType::English)
            texts.ChangeLanguage(language);
        // A lookup trims its id, so a row whose id ends in a blank is never found.
        int wrong = 0;
        for (const auto& [id, row] : rows)
            wrong += id == Trim(id) &&
                     texts.GetText(id) != LanguageManager::ReplaceHTMLMarks(ColumnOf(row, language));
        EXPECT_EQ(wrong, 0) << EnumName(language);
        EXPECT_LE(texts.CountHeldBytes(), MostBytesOf(rows, language)) << EnumName(language);
    }
    // A language asked for by name is read for the asking, and let go at the next change.
    const auto& [id, row] = *rows.rbegin();
    EXPECT_EQ(texts.GetText(id, MultiLanguageType::Japanese),
              LanguageManager::ReplaceHTMLMarks(row.Japanese));
    texts.ChangeLanguage(MultiLanguageType::French);
    EXPECT_LE(texts.CountHeldBytes(), MostBytesOf(rows, MultiLanguageType::French));
}

} // namespace
} // namespace quorin
