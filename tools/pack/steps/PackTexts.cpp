#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "pack/YamlFile.h"
#include "pack/steps/Steps.h"

namespace quorin {

namespace {

struct LanguageColumn {
    const char* code;
    const char* field;
    /// An empty column shows nothing, so the languages that we ship must be there.
    bool isRequired;
};

constexpr std::array kLanguageColumns = {
    LanguageColumn{"zh", "Chinese", true}, LanguageColumn{"en", "English", true},
    LanguageColumn{"de", "German", false}, LanguageColumn{"ru", "Russian", false},
    LanguageColumn{"fr", "French", false}, LanguageColumn{"ja", "Japanese", false},
    LanguageColumn{"ko", "Korean", false},
};

/// The numbers of "{0}" and "{1:F1}", and the marker for the player's name.
std::set<std::string> FindPlaceholders(const std::string& text) {
    std::set<std::string> found;
    if (text.find("<username>") != std::string::npos) {
        found.insert("<username>");
    }
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789", open + 1);
        if (end > open + 1 && end != std::string::npos) {
            found.insert(text.substr(open, end - open) + "}");
        }
    }
    return found;
}

class LanguageTables {
public:
    void AddText(const YamlFile& yaml, const YAML::Node& id, const YAML::Node& texts,
                 const std::string& table) {
        const SourcePlace place = yaml.PlaceOf(id);
        if (!m_Rows.contains(table)) {
            throw ContentError(place, fmt::format("there is no language table '{}'", table));
        }
        if (const auto [known, isNew] = m_Places.try_emplace(id.Scalar(), place); !isNew) {
            throw ContentError(
                place, fmt::format("the text id '{}' is taken by {}", id.Scalar(), known->second.ToString()));
        }
        m_Rows[table].push_back(MakeRow(yaml, id, texts));
    }

    void Deliver(PackJob& job) const {
        for (const auto& [table, rows] : m_Rows) {
            std::string field = table;
            field[0] = static_cast<char>(std::tolower(field[0]));
            job.generatedTables[table] = nlohmann::json{{field, rows}}.dump();
        }
        std::string ids;
        for (const auto& [id, place] : m_Places) {
            ids += id + '\0';
        }
        job.output.Add({.name = std::string(kTextIdsResource), .source = {}, .body = ids});
    }

private:
    static nlohmann::json MakeRow(const YamlFile& yaml, const YAML::Node& id, const YAML::Node& texts) {
        yaml.ExpectKeys(texts, {"zh", "en", "de", "ru", "fr", "ja", "ko"});
        nlohmann::json row = {{"ID", id.Scalar()}};
        for (const LanguageColumn& column : kLanguageColumns) {
            const YAML::Node text = texts[column.code];
            if (!text && !column.isRequired) {
                continue;
            }
            if (!text || !text.IsScalar()) {
                throw ContentError(yaml.PlaceOf(id),
                                   fmt::format("'{}' has no '{}' text; quote one that starts with a brace",
                                               id.Scalar(), column.code));
            }
            if (FindPlaceholders(text.Scalar()) != FindPlaceholders(texts["zh"].Scalar())) {
                throw ContentError(yaml.PlaceOf(text),
                                   fmt::format("the placeholders of '{}' differ between 'zh' and '{}'",
                                               id.Scalar(), column.code));
            }
            row[column.field] = text.Scalar();
        }
        return row;
    }

    std::map<std::string, std::vector<nlohmann::json>> m_Rows = {
        {"OtherLanguages", {}}, {"ViewLanguage", {}}, {"GuideLanguages", {}}};
    std::map<std::string, SourcePlace> m_Places;
};

} // namespace

void PackTexts(PackJob& job) {
    LanguageTables tables;
    for (const Feature& feature : job.features) {
        const std::filesystem::path file = feature.folder / "texts.yaml";
        if (!std::filesystem::exists(file)) {
            continue;
        }
        ForEachEntry(file, job.faults,
                     [&](const YamlFile& yaml, const YAML::Node& id, const YAML::Node& texts) {
                         tables.AddText(yaml, id, texts, feature.languageTable);
                     });
    }
    tables.Deliver(job);
}

} // namespace quorin
