/*
 * Collects packed assets in memory and writes them out as one archive plus one file for each
 * bundle. An asset is refused if its kind and name are taken; otherwise it enters the archive and
 * its bundles together. Writing replaces the files on disk and then removes bundle files left from
 * earlier runs.
 */
#include "pack/PackOutput.h"

#include <fmt/format.h>

#include "pack/PackFiles.h"

namespace quorin {

namespace {

/// The game looks for bundles in a folder named after the platform that it reports.
constexpr std::string_view kBundleFolder = "Android";

std::vector<std::string> CommonBundles(AssetKind kind) {
    switch (kind) {
    case AssetKind::Sprite:
        return {"textures"};
    case AssetKind::Template:
        return {"prefabs"};
    case AssetKind::Clip:
    case AssetKind::Graph:
        return {"anim"};
    case AssetKind::Sound:
        return {"sounds"};
    case AssetKind::Data:
        return {"gamedatas"};
    case AssetKind::Text:
    case AssetKind::Resource:
        // Neither kind has a common bundle, so such an asset is listed only in the bundles it
        // names itself.
        break;
    }
    return {};
}

} // namespace

void PackOutput::Add(const PackedAsset& asset) {
    // The key includes the kind, so a sprite and a sound may share a name. On a clash the first
    // source stays in the map for the message, and neither the archive nor a bundle has changed
    // yet.
    const auto [known, isNew] = m_Sources.try_emplace({asset.kind, asset.name}, asset.source);
    if (!isNew) {
        throw ContentError(asset.source,
                           fmt::format("the name '{}' is taken by {}", asset.name, known->second.ToString()));
    }
    m_Archive.Add(asset.kind, asset.name, asset.summary, asset.body);
    for (const auto& bundles : {CommonBundles(asset.kind), asset.bundles}) {
        for (const std::string& bundle : bundles) {
            m_Bundles[bundle].Add(asset.kind, asset.name);
        }
    }
}

void PackOutput::Write(const std::filesystem::path& folder) const {
    ReplaceFile(folder / kArchiveFileName, m_Archive.Serialize());
    for (const auto& [name, bundle] : m_Bundles) {
        ReplaceFile(folder / kBundleFolder / name, bundle.Serialize());
    }
    for (const std::filesystem::path& file : ListFiles(folder / kBundleFolder)) {
        if (!m_Bundles.contains(file.filename())) {
            std::filesystem::remove(file);
        }
    }
}

} // namespace quorin
