#pragma once

#include "engine/base/NamedEnum.h"

#include <string>

namespace quorin {

NAMED_ENUM(MultiLanguageType, None = 0, Chinese = 1, English = 2, German = 3, Russian = 4, French = 5,
           Japanese = 6, Korean = 7)

/// One text in every language.
struct LanguageText {
    std::string ID;
    std::string Chinese;
    std::string English;
    std::string German;
    std::string Russian;
    std::string French;
    std::string Japanese;
    std::string Korean;
};

/// Whether `language` shows the Chinese column: every value other than the six other languages does.
constexpr bool IsChineseColumn(MultiLanguageType language) {
    return language < MultiLanguageType::English || language > MultiLanguageType::Korean;
}

/// One language's column of a row with a column for each language, as `LanguageText` and the table's own
/// row have.
template <class Row>
auto& ColumnOf(Row& row, MultiLanguageType language) {
    switch (language) {
    case MultiLanguageType::English:
        return row.English;
    case MultiLanguageType::German:
        return row.German;
    case MultiLanguageType::Russian:
        return row.Russian;
    case MultiLanguageType::French:
        return row.French;
    case MultiLanguageType::Japanese:
        return row.Japanese;
    case MultiLanguageType::Korean:
        return row.Korean;
    default:
        return row.Chinese;
    }
}

} // namespace quorin
