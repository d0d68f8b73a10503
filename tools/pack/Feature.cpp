/*
 * Finds the feature folders below the content roots and gives each one its settings, with defaults
 * for what it leaves out. FindFeatures reads each folder through ReadFeature, which also checks
 * every file's place against the layout. Mistakes go to the shared Faults and the feature is still
 * returned, so callers must look there too. AtlasOf later answers from the settings read here.
 */
#include "pack/Feature.h"

#include <map>
#include <set>

#include "pack/PackFiles.h"
#include "pack/YamlFile.h"
#include "pack/texts/TextSources.h"

namespace quorin {

namespace {

/// Whether some step packs the file. A misspelt folder must not be skipped in silence.
bool IsInLayout(const std::filesystem::path& inFeature) {
    // The key is the first part of the path inside the feature, the value an ending that it
    // allows. "art/icons/cup.svg" passes, "art/cup.png" and "arts/cup.svg" do not; an empty ending
    // lets anything through.
    static const std::multimap<std::string, std::string> kSuffixes = {{"feature.yaml", ""},
                                                                      {"texts.yaml", ""},
                                                                      {"art", ".svg"},
                                                                      {"templates", ".yaml"},
                                                                      {"animation", ".clips.yaml"},
                                                                      {"animation", ".graphs.yaml"},
                                                                      {"sound", ".yaml"},
                                                                      {"sound", ".abc"},
                                                                      {"data", ""},
                                                                      {"resources", ""}};
    for (std::size_t language = kColumnsInTextsFile; language < kLanguageCount; ++language) {
        // Compares with the whole relative path, so a language's own texts file counts only at the
        // top of the feature.
        if (inFeature == TextsFileOf({}, language).filename()) {
            return true;
        }
    }
    for (auto [it, end] = kSuffixes.equal_range(inFeature.begin()->string()); it != end; ++it) {
        if (inFeature.string().ends_with(it->second)) {
            return true;
        }
    }
    return false;
}

void ReadFeatureSettings(const std::filesystem::path& file, Feature& feature) {
    const YamlFile yaml(file);
    const YAML::Node& settings = yaml.GetRoot();
    yaml.ExpectKeys(settings, {"atlas", "folderAtlases", "bundles", "languageTable"});
    // A missing key keeps the value that ReadFeature set before, here the folder's name.
    feature.atlas = settings["atlas"].as<std::string>(feature.atlas);
    feature.folderAtlases = settings["folderAtlases"].as<std::map<std::string, std::string>>(
        std::map<std::string, std::string>{});
    feature.bundles = YamlFile::ReadList<std::string>(settings["bundles"]);
    feature.languageTable = settings["languageTable"].as<std::string>(feature.languageTable);
}

Feature ReadFeature(const std::filesystem::path& folder, Faults& faults) {
    Feature feature;
    feature.folder = folder;
    feature.atlas = folder.filename();
    if (const auto file = folder / "feature.yaml"; std::filesystem::exists(file)) {
        // If this throws, the settings not yet assigned keep their defaults.
        faults.Guard({file}, [&] { ReadFeatureSettings(file, feature); });
    }
    for (const std::filesystem::path& file : ListFiles(folder)) {
        if (!IsInLayout(file.lexically_relative(folder))) {
            faults.Report({file}, "nothing packs a file in this place; see docs/CONTENT.md");
        }
    }
    return feature;
}

} // namespace

// With folderAtlases {icons: ui}, "art/icons/small/cup.svg" goes to "ui" and "art/cup.svg" to the
// feature's own atlas. The result refers into `feature`, which must outlive it.
const std::string& AtlasOf(const Feature& feature, const std::filesystem::path& drawing) {
    const std::filesystem::path inArt = drawing.lexically_relative(feature.folder / "art");
    if (!inArt.has_parent_path())
        return feature.atlas;
    const auto folder = feature.folderAtlases.find(inArt.begin()->string());
    return folder == feature.folderAtlases.end() ? feature.atlas : folder->second;
}

std::vector<Feature> FindFeatures(const std::vector<std::filesystem::path>& roots, Faults& faults) {
    std::vector<Feature> features;
    for (const std::filesystem::path& root : roots) {
        // Directory order is unspecified, so the set sorts the folders to give the same list on
        // every run; roots keep the caller's order.
        std::set<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            if (entry.is_directory() && entry.path().filename() != "tables") {
                folders.insert(entry.path());
            }
        }
        for (const std::filesystem::path& folder : folders) {
            features.push_back(ReadFeature(folder, faults));
        }
    }
    return features;
}

} // namespace quorin
