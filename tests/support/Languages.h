#pragma once

#include <string_view>

namespace quorin {

/// Whether the game has every text of a language, as the packed content lists them; a language joins
/// once its translation is complete.
bool IsRequiredLanguage(std::string_view code);

} // namespace quorin
