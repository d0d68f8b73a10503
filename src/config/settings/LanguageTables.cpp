#include "config/settings/LanguageTables.h"

#include "config/loading/ProtobufLoader.h"
#include "core/language/LanguageManager.h"
#include "engine/base/App.h"

namespace quorin {

namespace {

struct LanguageTablesState {
    bool areLoaded = false;
};

} // namespace

void LoadLanguageTables() {
    bool& areLoaded = App::Get<LanguageTablesState>().areLoaded;
    if (areLoaded)
        return;

    LanguageManager& lookup = LanguageManager::Instance();
    lookup.Init();
    for (const char* table : {"OtherLanguages", "ViewLanguage", "GuideLanguages"}) {
        // Only the Chinese and the language asked for are kept of each row.
        lookup.AddTable([table](MultiLanguageType language) {
            std::vector<Multi_Language_Text> rows = ProtobufLoader::LoadRows<Multi_Language_Text>(table);
            std::vector<LanguageText> texts;
            texts.reserve(rows.size());
            for (Multi_Language_Text& row : rows) {
                LanguageText& text = texts.emplace_back();
                text.ID = std::move(row.ID);
                text.Chinese = std::move(row.Chinese);
                if (!IsChineseColumn(language))
                    ColumnOf(text, language) = std::move(ColumnOf(row, language));
            }
            return texts;
        });
    }
    areLoaded = true;
}

} // namespace quorin
