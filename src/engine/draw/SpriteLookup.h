#pragma once

#include "engine/base/AssetName.h"

namespace quorin {

struct Sprite;

/// Saves looking a sprite up by name in every frame.
class SpriteLookup {
public:
    /// Null for an empty or unknown name.
    const Sprite* Get(const SpriteName& name) const;
    /// Gives `name` a new value, and logs an error if there is no such sprite.
    void Change(SpriteName& name, SpriteName newName);

private:
    mutable const Sprite* m_Found = nullptr;
};

/// Empty for no sprite.
SpriteName NameOf(const Sprite* sprite);

} // namespace quorin
