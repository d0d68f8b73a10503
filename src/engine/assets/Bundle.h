#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// A named group of assets. Its file lists the members; `Assets` holds them, so that an asset can
/// be in several bundles and sprites of different bundles can share a texture.
class Bundle {
public:
    /// Null when the file is missing or is no bundle.
    static std::shared_ptr<Bundle> Load(const std::filesystem::path& file);
    /// Null when the bytes are no bundle.
    static std::shared_ptr<Bundle> Parse(std::string_view bytes);

    void Add(AssetKind kind, std::string name);
    bool Contains(AssetKind kind, std::string_view name) const;
    std::string Serialize() const;

private:
    std::set<std::pair<AssetKind, std::string>> m_Members;
};

} // namespace quorin
