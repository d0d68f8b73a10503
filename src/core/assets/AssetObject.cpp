/*
 * Uses the bundle only as a list of what it holds; the asset itself comes from the App's Assets,
 * which is why it can outlive the bundle.
 */
#include "core/assets/AssetObject.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/App.h"

namespace quorin {

AssetObject AssetObject::Take(const Bundle* bundle, AssetKind kind, std::string_view name) {
    if (!bundle || !bundle->Contains(kind, name))
        return {};
    const Assets& assets = App::Get<Assets>();
    switch (kind) {
    // A null result from a lookup turns into an empty AssetObject through the converting
    // constructor.
    case AssetKind::Sprite:
        return assets.FindSprite(name);
    case AssetKind::Template:
        return assets.FindTemplate(name);
    case AssetKind::Sound:
        return assets.FindSound(name);
    case AssetKind::Data:
        return assets.FindData(name);
    default:
        return {};
    }
}

} // namespace quorin
