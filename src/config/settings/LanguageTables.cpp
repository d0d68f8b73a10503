/*
 * Fills the text lookup from three tables in turn, moving the strings of each row into a
 * LanguageText.
 */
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
    // A reference, so that setting it below changes the state that App keeps.
    bool& areLoaded = App::Get<LanguageTablesState>().areLoaded;
    if (areLoaded)
        return;

    LanguageManager& lookup = LanguageManager::Instance();
    lookup.Init();
    for (const char* table : {"OtherLanguages", "ViewLanguage", "GuideLanguages"}) {
        std::vector<Multi_Language_Text> rows = ProtobufLoader::LoadRows<Multi_Language_Text>(table);
        std::vector<LanguageText> texts;
        texts.reserve(rows.size());
        for (Multi_Language_Text& row : rows) {
            texts.push_back({std::move(row.ID), std::move(row.Chinese), std::move(row.English),
                             std::move(row.German), std::move(row.Russian), std::move(row.French),
                             std::move(row.Japanese), std::move(row.Korean)});
        }
        lookup.AddLanguage(std::move(texts));
    }
    // Set last: if loading a table throws, the next call starts again from Init.
    areLoaded = true;
}

} // namespace quorin
