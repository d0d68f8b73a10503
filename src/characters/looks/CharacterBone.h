#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quorin {

/// A point of a look that things are attached to.
class CharacterBone : public Component {
public:
    /// Whether the node is named in the dashed manner, such as "--[ Hand ]--".
    static bool IsOldBone(const Node& node);

    const std::vector<Ref<Node>>& GetContents() const { return contents; }
    /// Moves or copies what hangs on another bone into this one's slot.
    void GetContentsFromOther(const CharacterBone& other, bool syncBonePos, bool resetSlotContentPos,
                              bool copy);

private:
    FIELDS(slot, contents)

    Ref<Node> slot;
    std::vector<Ref<Node>> contents;
};

/// Knows all bones below it. Its children are actions, and each action may have bones of the same names.
class CharacterBoneRoot : public Component {
public:
    void ReadBoneFromChilds();
    /// "Root" is short for "[Bone Root ]". Logs an error when there is no such bone under the action.
    Ref<CharacterBone> GetBone(std::string boneName, const std::string& actionName) const;

private:
    void OnBuilt() override { ReadBoneFromChilds(); }

    std::vector<Ref<CharacterBone>> characterBones;
};

} // namespace quorin
