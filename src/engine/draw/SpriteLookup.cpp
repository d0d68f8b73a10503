/*
 * Turns a sprite's name into the sprite and keeps the answer until `Change` puts another name in
 * its place.
 */
#include "engine/draw/SpriteLookup.h"

#include "engine/assets/Assets.h"
#include "engine/base/App.h"

namespace quorin {

const Sprite* SpriteLookup::Get(const SpriteName& name) const {
    if (!m_Found && !name.IsEmpty())
        m_Found = App::Get<Assets>().FindSprite(name.name);
    return m_Found;
}

void SpriteLookup::Change(SpriteName& name, SpriteName newName) {
    if (name == newName)
        return;
    name = std::move(newName);
    // Without this, `Get` would go on returning the sprite of the old name.
    m_Found = nullptr;
    if (!name.IsEmpty() && !Get(name))
        LogError("There is no sprite \"{0}\"", name.name);
}

SpriteName NameOf(const Sprite* sprite) {
    return sprite ? SpriteName(sprite->name) : SpriteName();
}

} // namespace quorin
