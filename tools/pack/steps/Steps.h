#pragma once

#include <array>

#include "core/language/LanguageCodes.h"
#include "pack/PackJob.h"

namespace quorin {

/// A resource that lists every text id, each ended by a zero byte, for the checks.
inline constexpr std::string_view kTextIdsResource = "Pack/TextIds";
/// The codes of the languages that every text has, one to a line.
inline constexpr std::string_view kRequiredLanguagesResource = kCompleteLanguagesResource;

/// The SVG files of `art/` into sprites on atlas pages.
void PackArt(PackJob& job);
/// The files of `templates/` into flat node trees.
void PackTemplates(PackJob& job);
/// The clips and graphs of `animation/`, as they are.
void PackAnimation(PackJob& job);
/// The recipes and scores of `sound/` into WAV and FLAC.
void PackSounds(PackJob& job);
/// The files of `data/` and `resources/`, byte for byte.
void PackPlainFiles(PackJob& job);
/// Every `texts.yaml` into the language tables of `generatedTables`.
void PackTexts(PackJob& job);
/// Those and the files of `tables/` into their encoded form, with the JSON beside it as a fallback.
void PackTables(PackJob& job);

/// In the order in which they run.
inline constexpr std::array kPackSteps = {
    PackArt, PackTemplates, PackAnimation, PackSounds, PackPlainFiles, PackTexts, PackTables,
};

} // namespace quorin
