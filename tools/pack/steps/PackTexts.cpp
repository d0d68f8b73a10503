/*
 * Collects the texts of all features, checks them and sorts them into the rows of the language
 * tables. The tables are handed on as JSON in the job's generated tables, which `PackTables`
 * reads, so this step must run first. The text ids and the list of required languages go straight
 * to the output. The glossary is only checked, not packed.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/text/Font.h"
#include "pack/YamlFile.h"
#include "pack/steps/Steps.h"
#include "pack/texts/TextChecks.h"
#include "pack/texts/TextSources.h"

namespace quorin {

namespace {

/// The fields of the language tables' rows, by the index of the language in `kLanguageCodes`.
constexpr std::array<const char*, kLanguageCount> kRowFields = {"Chinese", "English",  "German", "Russian",
                                                                "French",  "Japanese", "Korean"};

class LanguageTables {
public:
    LanguageTables(const std::array<bool, kLanguageCount>& required, const Font& font)
        : m_Required(required), m_Font(font) {}

    void AddText(const SourceText& text, const std::string& table) {
        if (!m_Rows.contains(table)) {
            throw ContentError(text.place, fmt::format("there is no language table '{}'", table));
        }
        // Ids must be unique across all the tables, not just within one. The id is claimed before
        // the row is made, so a text that then fails its checks still holds it.
        if (const auto [known, isNew] = m_Places.try_emplace(text.id, text.place); !isNew) {
            throw ContentError(text.place, fmt::format("the text id '{}' is taken by {}", text.id,
                                                       known->second.ToString()));
        }
        m_Rows[table].push_back(MakeRow(text));
    }

    void Deliver(PackJob& job) const {
        for (const auto& [table, rows] : m_Rows) {
            // The field is the table's name with a small first letter, so "ViewLanguage" gives
            // {"viewLanguage": [...]}. A table without texts is still delivered, with an empty
            // list.
            std::string field = table;
            field[0] = static_cast<char>(std::tolower(field[0]));
            job.generatedTables[table] = nlohmann::json{{field, rows}}.dump();
        }
        // The map keeps the ids sorted, so their order does not depend on the order of reading. A
        // zero byte ends each id, the last one included.
        std::string ids;
        for (const auto& [id, place] : m_Places) {
            ids += id + '\0';
        }
        job.output.Add({.name = std::string(kTextIdsResource), .source = {}, .body = ids});
        std::string required;
        for (std::size_t language = 0; language < kLanguageCount; ++language) {
            if (m_Required.at(language)) {
                required += std::string(kLanguageCodes.at(language).code) + '\n';
            }
        }
        job.output.Add({.name = std::string(kRequiredLanguagesResource), .source = {}, .body = required});
    }

private:
    nlohmann::json MakeRow(const SourceText& text) const {
        nlohmann::json row = {{"ID", text.id}};
        for (std::size_t language = 0; language < kLanguageCount; ++language) {
            const std::optional<WrittenText>& written = text.columns.at(language);
            // A language that is not required may be left unfilled, and the row then simply lacks
            // its field.
            if (m_Required.at(language) && !IsFilled(written)) {
                const std::string name = EnumName(kLanguageCodes.at(language).language);
                const auto file = TextsFileOf({}, language).filename().string();
                // Points at the empty entry if there is one, and otherwise at the text as a whole.
                throw ContentError(written ? written->place : text.place,
                                   fmt::format("'{}' has no {} text in {}", text.id, name, file));
            }
            if (IsFilled(written)) {
                CheckTranslation(text, language, m_Font);
                row[kRowFields.at(language)] = written->text;
            }
        }
        return row;
    }

    std::array<bool, kLanguageCount> m_Required;
    // Only borrowed, so the font must outlive the tables.
    const Font& m_Font;
    // These are all the tables there are. `AddText` turns away other names before it indexes the
    // map, so no new table can slip in.
    std::map<std::string, std::vector<nlohmann::json>> m_Rows = {
        {"OtherLanguages", {}}, {"ViewLanguage", {}}, {"GuideLanguages", {}}};
    std::map<std::string, SourcePlace> m_Places;
};

/// Every word of the glossary must be there in all seven languages, in letters that the font has.
void CheckGlossary(const std::filesystem::path& file, const Font& font, Faults& faults) {
    faults.Guard({file}, [&] {
        const YamlFile yaml(file);
        yaml.ExpectKeys(yaml.GetRoot(), {"notes", "terms"});
        for (const char* part : {"notes", "terms"}) {
            for (const auto& entry : yaml.GetRoot()[part]) {
                // Each word has a guard of its own within the one for the file, which ties a fault
                // to the word's place. The first fault ends the check of that word.
                faults.Guard(yaml.PlaceOf(entry.first), [&] {
                    std::vector<std::string_view> keys{"note"};
                    // The loop also gathers the language codes, so that the key check after it
                    // allows just these and "note".
                    for (const LanguageCode& code : kLanguageCodes) {
                        keys.push_back(code.code);
                        const YAML::Node word = entry.second[std::string(code.code)];
                        if (!word || !word.IsScalar() || word.Scalar().empty()) {
                            throw ContentError(
                                yaml.PlaceOf(entry.first),
                                fmt::format("'{}' has no '{}'", entry.first.Scalar(), code.code));
                        }
                        if (const auto missing = FindMissingGlyph(word.Scalar(), font)) {
                            throw ContentError(yaml.PlaceOf(word),
                                               fmt::format("'{}' holds U+{:04X}, which the font lacks",
                                                           entry.first.Scalar(),
                                                           static_cast<std::uint32_t>(*missing)));
                        }
                    }
                    yaml.ExpectKeys(entry.second, keys);
                });
            }
        }
    });
}

} // namespace

void PackTexts(PackJob& job) {
    const Font font;
    // Chinese and English, the first two languages, stay required if reading the list throws.
    std::array<bool, kLanguageCount> required{true, true};
    job.faults.Guard({job.roots.front()}, [&] { required = ReadRequiredLanguages(job.roots); });
    LanguageTables tables(required, font);
    for (const Feature& feature : job.features) {
        for (const SourceText& text : ReadFeatureTexts(feature.folder, job.faults).texts) {
            job.faults.Guard(text.place, [&] { tables.AddText(text, feature.languageTable); });
        }
    }
    if (const auto glossary = job.roots.front() / "glossary.yaml"; std::filesystem::exists(glossary)) {
        CheckGlossary(glossary, font, job.faults);
    }
    // Comes last, since it hands over only what has been added so far.
    tables.Deliver(job);
}

} // namespace quorin
