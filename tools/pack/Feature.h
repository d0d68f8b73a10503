#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/Faults.h"

namespace quorin {

/// One folder of a content root, with the settings of its optional `feature.yaml`.
struct Feature {
    std::filesystem::path folder;
    /// Features that name the same atlas share textures. By default each has its own.
    std::string atlas;
    /// Sub-folders of `art/` whose sprites go to another atlas: those that are drawn among its sprites.
    std::map<std::string, std::string> folderAtlases;
    /// The bundles that hold its assets, besides the common bundle of each kind.
    std::vector<std::string> bundles;
    /// The table that takes its texts.
    std::string languageTable = "ViewLanguage";
};

/// The features of all roots, in order of root and name.
/// The atlas of one of the feature's drawings.
const std::string& AtlasOf(const Feature& feature, const std::filesystem::path& drawing);

std::vector<Feature> FindFeatures(const std::vector<std::filesystem::path>& roots, Faults& faults);

} // namespace quorin
