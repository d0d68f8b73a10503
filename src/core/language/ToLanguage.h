#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// The text of an id in the player's language. An id without a text comes back as it is.
std::string ToLanguage(std::string_view id);
std::string ToLanguageChinese(std::string_view id);
std::string ToLanguageEnglish(std::string_view id);

} // namespace quorin
