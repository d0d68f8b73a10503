#include "config/settings/LanguageTables.h"

#include "config/loading/ProtobufLoader.h"
#include "core/language/LanguageManager.h"

namespace quorin {

void LoadLanguageTables() {
    LanguageManager& lookup = LanguageManager::Instance();
    lookup.Init();
    for (const char* table : {"OtherLanguages", "ViewLanguage", "GuideLanguages"}) {
        std::vector<LanguageText> texts;
        for (Multi_Language_Text& row : ProtobufLoader::LoadRows<Multi_Language_Text>(table)) {
            texts.push_back({std::move(row.ID), std::move(row.Chinese), std::move(row.English),
                             std::move(row.German), std::move(row.Russian), std::move(row.French),
                             std::move(row.Japanese), std::move(row.Korean)});
        }
        lookup.AddLanguage(std::move(texts));
    }
}

} // namespace quorin
