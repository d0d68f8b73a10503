#pragma once

#include "core/language/LanguageText.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Tells how a text shown in one language was made from the text tables, and makes it again in another.
///
/// A screen that filled a label in code, as a text or as a pattern such as "Level {0}" with its values,
/// keeps those words when the language changes. This finds the row whose text it is, or the pattern
/// whose fixed words it holds, translates each value that is itself a text, and fills the other
/// language's pattern with them; else two texts side by side, or the words between tags. A label that
/// matches nothing is left as it is.
/// The text whose every column is the language's decimal mark.
inline constexpr std::string_view kDecimalMarkId = "Number_DecimalMark";
/// The text whose every column is the language's mark between the thousands of a whole count.
inline constexpr std::string_view kGroupMarkId = "Number_GroupMark";

class Retranslation {
public:
    /// `column` gives one language's text of a row; an empty one has none.
    using Column = const std::string& (*)(const LanguageText& row, MultiLanguageType language);

    Retranslation(const std::map<std::string, LanguageText, std::less<>>& rows, MultiLanguageType from,
                  MultiLanguageType to, Column column);

    std::optional<std::string> Translate(std::string_view text) const;

private:
    struct Pattern {
        /// The fixed words around and between the placeholders: one more than `slots`.
        std::vector<std::string> words;
        /// The number in each placeholder, in the order they come.
        std::vector<int> slots;
        std::string target;
        std::size_t wordLength = 0;
    };

    std::optional<std::string> Translate(std::string_view text, bool translatesValues) const;
    std::optional<std::string> TranslateJoined(std::string_view text) const;
    /// A value that is a number, with the decimal and group marks of the language now chosen.
    std::string Renumbered(const std::string& value) const;
    static bool Match(const Pattern& pattern, std::string_view text, std::vector<std::string>& values);

    std::map<std::string, std::string, std::less<>> m_Whole;
    std::vector<Pattern> m_Patterns;
    std::string m_FromMark;
    std::string m_ToMark;
    std::string m_FromGroup;
    std::string m_ToGroup;
};

} // namespace quorin
