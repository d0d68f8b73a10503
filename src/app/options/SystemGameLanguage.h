#pragma once

#include "core/language/LanguageText.h"

#include <functional>
#include <optional>

namespace quorin {

/// Reads one variable of the environment; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// The language in which the system shows its messages, if the game speaks it. As for any program, the first
/// of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides.
std::optional<MultiLanguageType> SystemGameLanguage(const EnvironmentLookup& lookUp);

} // namespace quorin
