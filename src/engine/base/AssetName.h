#pragma once

#include "engine/base/NamedEnum.h"

#include <string>
#include <utility>

namespace quorin {

/// Names are unique within a kind over all content. Data is a text or table taken from a bundle; a
/// resource needs no bundle and is named by a path. Texts are rows of the language tables.
NAMED_ENUM(AssetKind, Sprite, Sound, Template, Text, Clip, Graph, Data, Resource)

/// The name of an asset; empty means none. As a field's type it lets the build check that the asset exists.
template <AssetKind Kind>
struct AssetName {
    AssetName() = default;
    AssetName(std::string name) : name(std::move(name)) {}
    AssetName(const char* name) : name(name) {}

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;

    std::string name;
};

using SpriteName = AssetName<AssetKind::Sprite>;
using SoundName = AssetName<AssetKind::Sound>;
using TemplateName = AssetName<AssetKind::Template>;
using TextId = AssetName<AssetKind::Text>;
using ClipName = AssetName<AssetKind::Clip>;
using GraphName = AssetName<AssetKind::Graph>;

} // namespace quorin
