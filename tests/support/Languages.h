#pragma once

#include <optional>
#include <string_view>

namespace quorin {

/// Whether the game has every text of a language, as the packed content lists them; a language joins
/// once its translation is complete.
bool IsRequiredLanguage(std::string_view code);

/// The first letter of the text in a script that the language of `code` does not write: Chinese characters
/// outside Chinese and Japanese, kana outside Japanese, Hangul outside Korean. It shows a text of another
/// language that reached the screen.
std::optional<char32_t> ForeignLetter(std::string_view text, std::string_view code);

} // namespace quorin
