#pragma once

#include "engine/assets/AssetTypes.h"

#include <string_view>
#include <variant>

namespace quorin {

class Bundle;
class Template;

/// What can be taken from a bundle.
template <class T>
concept BundleAsset = std::same_as<T, Sprite> || std::same_as<T, Template> || std::same_as<T, Sound> ||
                      std::same_as<T, DataAsset>;

template <BundleAsset T>
inline constexpr AssetKind kAssetKindOf = std::same_as<T, Sprite>     ? AssetKind::Sprite
                                          : std::same_as<T, Template> ? AssetKind::Template
                                          : std::same_as<T, Sound>    ? AssetKind::Sound
                                                                      : AssetKind::Data;

/// An asset of any kind, or none. The asset itself lives as long as the App.
class AssetObject {
public:
    AssetObject() = default;
    template <BundleAsset T>
    AssetObject(const T* asset) {
        if (asset)
            m_Asset = asset;
    }

    /// None when there is no bundle, or it has no such asset.
    static AssetObject Take(const Bundle* bundle, AssetKind kind, std::string_view name);

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(m_Asset); }

    /// Null unless it is a T.
    template <BundleAsset T>
    const T* As() const {
        const auto* asset = std::get_if<const T*>(&m_Asset);
        return asset ? *asset : nullptr;
    }

private:
    std::variant<std::monostate, const Sprite*, const Template*, const Sound*, const DataAsset*> m_Asset;
};

} // namespace quorin
