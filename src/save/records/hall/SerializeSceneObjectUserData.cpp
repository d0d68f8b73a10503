/*
 * Collects snapshots of floor objects and gives each back once, as Deserialize removes what it
 * returns.
 */
#include "save/records/hall/SerializeSceneObjectUserData.h"

#include "core/math/Collections.h"

namespace quorin {

void SerializeSceneObjectUserData::Serialize(const ISerializeSceneObject& object) {
    SerializeSceneObjects_.push_back({object.Hash(), object.Type(), object.GenericSerializeInfo()});
}

std::vector<SerializeSceneObjectUserDataArgs>
SerializeSceneObjectUserData::Deserialize(std::string_view type) {
    const auto isWanted = [type](const SerializeSceneObjectUserDataArgs& entry) {
        return type.empty() || entry.Type == type;
    };
    // Copied before the erase, which would otherwise lose them. From Rubbish, DropAward, Rubbish,
    // the type Rubbish takes two and leaves one.
    auto taken = Where(SerializeSceneObjects_, isWanted);
    std::erase_if(SerializeSceneObjects_, isWanted);
    SaveData();
    return taken;
}

} // namespace quorin
