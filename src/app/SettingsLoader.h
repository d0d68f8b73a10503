#pragma once

#include "engine/data/Value.h"

#include <filesystem>

namespace quorin {

enum class MultiLanguageType;

/// Throws, naming the file, unless it holds a JSON object.
Value ReadSettingsFile(const std::filesystem::path& file);

/// Fills the `App`'s settings: every resource below "Settings/", then the overrides. Throws, naming
/// the setting, when an override is of the wrong kind or no known choice.
void LoadSettings(const Value& overrides);

/// The setting "language", which is a language's English name or its two-letter code.
MultiLanguageType ChosenLanguage();

/// Whether every text of the game is there in this language.
bool IsSpokenInFull(MultiLanguageType language);

} // namespace quorin
