#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/language/LanguageCodes.h"
#include "pack/Faults.h"
#include "pack/Feature.h"

namespace quorin {

/// A feature's `texts.yaml` holds the ids with their Chinese and English; every other language has a file of
/// its own beside it, `texts.de.yaml` and so on, with one `ID: text` for each text of that language.
inline constexpr std::size_t kColumnsInTextsFile = 2;
inline constexpr std::size_t kLanguageCount = kLanguageCodes.size();

/// The file of one language's texts in a feature.
std::filesystem::path TextsFileOf(const std::filesystem::path& folder, std::size_t language);

/// One text as it was written, and where.
struct WrittenText {
    std::string text;
    SourcePlace place;
};

/// One text id with its texts, by the index of the language in `kLanguageCodes`.
struct SourceText {
    std::string id;
    SourcePlace place;
    std::array<std::optional<WrittenText>, kLanguageCount> columns;
};

struct FeatureTexts {
    std::filesystem::path folder;
    /// In the order of `texts.yaml`.
    std::vector<SourceText> texts;
};

/// Reads a feature's texts. Reports a file that cannot be read, an id that `texts.yaml` lacks and a text that
/// is not one, and carries on without them.
FeatureTexts ReadFeatureTexts(const std::filesystem::path& folder, Faults& faults);

/// The languages that every text must have: those that `languages.yaml` in the first root lists, or Chinese
/// and English when it is not there.
std::array<bool, kLanguageCount> ReadRequiredLanguages(const std::vector<std::filesystem::path>& roots);

/// Whether a written text counts as there.
bool IsFilled(const std::optional<WrittenText>& text);

} // namespace quorin
