/*
 * Reads a feature's texts from its YAML files into rows with one column per language. The first
 * kColumnsInTextsFile languages share texts.yaml, and each later one has a file of its own.
 * ReadFeatureTexts reads the shared file first, because that creates the rows and the index from
 * id to row through which the translations find their place. A separate list in the first root
 * adds to the languages that are required.
 */
#include "pack/texts/TextSources.h"

#include <cctype>
#include <fmt/format.h>

#include <map>

#include "pack/YamlFile.h"

namespace quorin {

namespace {

constexpr std::string_view kRequiredLanguagesFile = "languages.yaml";

std::string_view CodeAt(std::size_t language) {
    return kLanguageCodes.at(language).code;
}

std::string NameAt(std::size_t language) {
    return EnumName(kLanguageCodes.at(language).language);
}

WrittenText ReadText(const YamlFile& yaml, const YAML::Node& text, const std::string& id,
                     std::size_t language) {
    // A key with nothing after it counts as an empty text. This serves the translations;
    // ReadTextsFile turns such a null away before it gets here.
    if (text.IsNull()) {
        return {"", yaml.PlaceOf(text)};
    }
    // YAML takes an unquoted text such as {0} coins for the start of a map, hence the hint about
    // quotes.
    if (!text.IsScalar()) {
        throw ContentError(
            yaml.PlaceOf(text),
            fmt::format("the {} text of '{}' is not a text; quote one that starts with a brace",
                        NameAt(language), id));
    }
    return {text.Scalar(), yaml.PlaceOf(text)};
}

void ReadTextsFile(const std::filesystem::path& file, FeatureTexts& feature,
                   std::map<std::string, std::size_t>& index, Faults& faults) {
    ForEachEntry(file, faults, [&](const YamlFile& yaml, const YAML::Node& id, const YAML::Node& texts) {
        const SourcePlace place = yaml.PlaceOf(id);
        const std::string& name = id.Scalar();
        // The test for an empty id protects front() and back(), and the casts are needed because
        // isspace is undefined for negative values.
        if (!name.empty() && (std::isspace(static_cast<unsigned char>(name.front())) != 0 ||
                              std::isspace(static_cast<unsigned char>(name.back())) != 0)) {
            // The game looks a text up by its id trimmed, and would never find this one.
            throw ContentError(place, fmt::format("the id '{}' begins or ends with a space", name));
        }
        std::vector<std::string_view> keys;
        for (std::size_t language = 0; language < kColumnsInTextsFile; ++language) {
            keys.push_back(CodeAt(language));
        }
        if (texts.IsMap()) {
            for (const auto& entry : texts) {
                // Looks for languages that have their own file before the general check of the
                // keys, so that the message can name the file where the text belongs.
                for (std::size_t language = kColumnsInTextsFile; language < kLanguageCount; ++language) {
                    if (entry.first.Scalar() == CodeAt(language)) {
                        throw ContentError(yaml.PlaceOf(entry.first),
                                           fmt::format("the {} text of '{}' goes into {}", NameAt(language),
                                                       id.Scalar(),
                                                       TextsFileOf({}, language).filename().string()));
                    }
                }
            }
        }
        yaml.ExpectKeys(texts, keys);
        SourceText source{id.Scalar(), place, {}};
        for (std::size_t language = 0; language < kColumnsInTextsFile; ++language) {
            const YAML::Node text = texts[std::string(CodeAt(language))];
            // A missing key and a null both end here, while a quoted empty text passes.
            if (!text || !text.IsScalar()) {
                throw ContentError(place,
                                   fmt::format("'{}' has no '{}' text; quote one that starts with a brace",
                                               id.Scalar(), CodeAt(language)));
            }
            source.columns[language] = ReadText(yaml, text, id.Scalar(), language);
        }
        // The size before the push is the position of the new row: with four rows stored, the
        // fifth gets 4. Positions stay right when the vector grows, which pointers would not. Both
        // steps come last, so an entry that throws leaves neither a row nor an index entry.
        index[source.id] = feature.texts.size();
        feature.texts.push_back(std::move(source));
    });
}

void ReadTranslations(const std::filesystem::path& file, std::size_t language, FeatureTexts& feature,
                      const std::map<std::string, std::size_t>& index, Faults& faults) {
    ForEachEntry(file, faults, [&](const YamlFile& yaml, const YAML::Node& id, const YAML::Node& text) {
        const auto found = index.find(id.Scalar());
        // Translations never create rows. An id also counts as unknown here if its entry in
        // texts.yaml was rejected.
        if (found == index.end()) {
            throw ContentError(yaml.PlaceOf(id), fmt::format("'{}' is not a text of {}", id.Scalar(),
                                                             (feature.folder / "texts.yaml").string()));
        }
        // A column that no file fills stays without a value, which differs from an empty text that
        // has a place.
        feature.texts[found->second].columns[language] = ReadText(yaml, text, id.Scalar(), language);
    });
}

} // namespace

std::filesystem::path TextsFileOf(const std::filesystem::path& folder, std::size_t language) {
    if (language < kColumnsInTextsFile) {
        return folder / "texts.yaml";
    }
    // A language with the code xx is read from texts.xx.yaml.
    return folder / fmt::format("texts.{}.yaml", CodeAt(language));
}

FeatureTexts ReadFeatureTexts(const std::filesystem::path& folder, Faults& faults) {
    FeatureTexts feature{folder, {}};
    std::map<std::string, std::size_t> index;
    // Index 0 stands for the shared file. Without that file the index stays empty, and every entry
    // of a translation file is then refused; a folder with neither gives an empty list.
    if (const auto file = TextsFileOf(folder, 0); std::filesystem::exists(file)) {
        ReadTextsFile(file, feature, index, faults);
    }
    for (std::size_t language = kColumnsInTextsFile; language < kLanguageCount; ++language) {
        if (const auto file = TextsFileOf(folder, language); std::filesystem::exists(file)) {
            ReadTranslations(file, language, feature, index, faults);
        }
    }
    return feature;
}

std::array<bool, kLanguageCount> ReadRequiredLanguages(const std::vector<std::filesystem::path>& roots) {
    std::array<bool, kLanguageCount> required{};
    for (std::size_t language = 0; language < kColumnsInTextsFile; ++language) {
        // The languages of the shared file are required whatever the list says, as ReadTextsFile
        // insists on them anyway.
        required[language] = true;
    }
    // The list is looked for in the first root alone; without it no further language is required.
    if (roots.empty() || !std::filesystem::exists(roots.front() / kRequiredLanguagesFile)) {
        return required;
    }
    const YamlFile yaml(roots.front() / kRequiredLanguagesFile);
    yaml.ExpectKeys(yaml.GetRoot(), {"required"});
    const YAML::Node list = yaml.GetRoot()["required"];
    for (const auto& code : list) {
        const auto language = FindLanguage(code.Scalar());
        if (!language) {
            throw ContentError(
                yaml.PlaceOf(code),
                fmt::format("there is no language '{}'; the game speaks {}", code.Scalar(), ListLanguages()));
        }
        for (std::size_t at = 0; at < kLanguageCount; ++at) {
            // FindLanguage gives a language and not its column, so the columns are searched for
            // it. The `or` keeps what was set before, so the list can add languages but not drop
            // any, and naming one twice changes nothing.
            required[at] = required[at] || kLanguageCodes.at(at).language == *language;
        }
    }
    return required;
}

bool IsFilled(const std::optional<WrittenText>& text) {
    // No entry at all and an entry with an empty text both count as not filled.
    return text && !text->text.empty();
}

} // namespace quorin
