#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "pack/Faults.h"

namespace quorin {

/// An asset in its stored form.
struct PackedAsset {
    AssetKind kind = AssetKind::Resource;
    std::string name;
    SourcePlace source;
    std::string body;
    std::string summary = {};
    /// Besides the common bundle of its kind.
    std::vector<std::string> bundles = {};
};

/// The archive and the bundle lists, as the steps fill them.
class PackOutput {
public:
    /// Throws `ContentError` when the name is taken.
    void Add(const PackedAsset& asset);
    void Write(const std::filesystem::path& folder) const;

private:
    ArchiveWriter m_Archive;
    std::map<std::string, Bundle> m_Bundles;
    std::map<std::pair<AssetKind, std::string>, SourcePlace> m_Sources;
};

} // namespace quorin
