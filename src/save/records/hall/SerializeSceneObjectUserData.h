#pragma once

#include "save/files/BaseUserData.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Something on the floor that is still there when the game starts again.
class ISerializeSceneObject {
public:
    virtual ~ISerializeSceneObject() = default;
    virtual std::string Hash() const = 0;
    /// "DropAward" or "Rubbish".
    virtual std::string Type() const = 0;
    /// Its state as JSON.
    virtual std::string GenericSerializeInfo() const = 0;
};

struct SerializeSceneObjectUserDataArgs {
    FIELDS(Hash, Type, SerializeInfo)

    std::string Hash;
    std::string Type;
    std::string SerializeInfo;
};

/// Holds what lay on the floor, from quitting until the hall is entered again.
class SerializeSceneObjectUserData final : public BaseUserData<SerializeSceneObjectUserData> {
public:
    FIELDS(SerializeSceneObjects_)

    /// The caller saves.
    void Serialize(const ISerializeSceneObject& object);
    /// Stores a list of pointers or Refs, without the empty ones, and saves.
    template <std::ranges::range Objects>
    void Serialize(const Objects& objects) {
        for (const auto& object : objects) {
            if (object)
                Serialize(*object);
        }
        SaveData();
    }
    /// Takes out the entries of a type, or all for an empty one, and saves.
    std::vector<SerializeSceneObjectUserDataArgs> Deserialize(std::string_view type);

    std::vector<SerializeSceneObjectUserDataArgs> SerializeSceneObjects_;
};

} // namespace quorin
