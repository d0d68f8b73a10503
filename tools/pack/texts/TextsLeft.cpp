/*
 * Builds a plain-text report of the untranslated texts in the features under the given roots. All
 * features are read once up front, then each language past the two in `texts.yaml` is counted over
 * the same data. Problems go to `faults`, while the report is returned as a string.
 */
#include "pack/texts/TextsLeft.h"

#include <fmt/format.h>

#include "pack/texts/TextSources.h"

namespace quorin {

std::string ReportTextsLeft(const std::vector<std::filesystem::path>& roots,
                            const std::optional<std::string>& only, Faults& faults) {
    std::optional<std::size_t> onlyLanguage;
    if (only) {
        for (std::size_t language = 0; language < kLanguageCount; ++language) {
            if (kLanguageCodes.at(language).code == *only) {
                onlyLanguage = language;
            }
        }
        // An unknown code ends the run before any feature is read. A code at index 0 or 1 passes,
        // but the report is then empty, because the loop below starts at 2.
        if (!onlyLanguage) {
            faults.Report({roots.front()}, fmt::format("there is no language '{}'; the game speaks {}", *only,
                                                       ListLanguages()));
            return {};
        }
    }
    std::vector<FeatureTexts> features;
    for (const Feature& feature : FindFeatures(roots, faults)) {
        features.push_back(ReadFeatureTexts(feature.folder, faults));
    }
    // These values stand unless the read below replaces them; they mark only the first two
    // languages, so no line would then say "required".
    std::array<bool, kLanguageCount> required{true, true};
    faults.Guard({roots.front()}, [&] { required = ReadRequiredLanguages(roots); });

    std::string report;
    for (std::size_t language = kColumnsInTextsFile; language < kLanguageCount; ++language) {
        if (onlyLanguage && language != *onlyLanguage) {
            continue;
        }
        // The file lines are held back because the language's own line precedes them and needs the
        // totals. With features of 10 and 5 texts lacking 3 and 0, it says 3 of 15, followed by
        // one file line, 3 of 10.
        std::string files;
        std::size_t total = 0;
        std::size_t left = 0;
        for (const FeatureTexts& feature : features) {
            std::string ids;
            std::size_t leftHere = 0;
            for (const SourceText& text : feature.texts) {
                if (!IsFilled(text.columns.at(language))) {
                    ++leftHere;
                    ids += fmt::format("    {}\n", text.id);
                }
            }
            total += feature.texts.size();
            left += leftHere;
            if (leftHere > 0) {
                files += fmt::format("  {}: {} of {}\n", TextsFileOf(feature.folder, language).string(),
                                     leftHere, feature.texts.size());
                files += onlyLanguage ? ids : "";
            }
        }
        report += fmt::format(
            "{} ({}): {} of {} texts left{}\n", EnumName(kLanguageCodes.at(language).language),
            kLanguageCodes.at(language).code, left, total, required.at(language) ? ", required" : "");
        report += files;
    }
    return report;
}

} // namespace quorin
