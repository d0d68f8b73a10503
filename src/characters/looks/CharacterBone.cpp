/*
 * Finds the attachment points of a look and passes attached nodes from one to another. The root
 * collects its bones when it is built, and GetBone searches that list alone, so a bone added
 * afterwards is found only once ReadBoneFromChilds has run again.
 */
#include "characters/looks/CharacterBone.h"

#include <regex>

#include "core/log/LLog.h"
#include "core/nodes/NodeSearch.h"
#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"

namespace quorin {

REGISTER_COMPONENT(CharacterBone)
REGISTER_COMPONENT(CharacterBoneRoot)

bool CharacterBone::IsOldBone(const Node& node) {
    // Brackets are optional, since a space will do in their place: "- Hand -" matches like "--[
    // Hand ]--", while "[Bone Root ]" fails for want of dashes. The pattern may sit anywhere in a
    // longer name.
    return std::regex_search(node.GetName(), std::regex(R"(-+[\[ ]+(.+?)[\] ]+-+)"));
}

void CharacterBone::GetContentsFromOther(const CharacterBone& other, bool syncBonePos,
                                         bool resetSlotContentPos, bool copy) {
    const std::string& otherName = other.GetNode().GetName();
    LogInfo("获得 {0} 的contents", otherName);
    for (const Ref<Node>& content : other.contents) {
        LogInfo("<Color=green>获得 {0} 的contents {1}</Color>", otherName, content->GetName());
        // The bone moves before the content is attached; afterwards it would carry the content
        // along. With no contents on the other bone, this one stays where it is.
        if (syncBonePos)
            GetNode().SetPosition(other.GetNode().GetPosition());
        Node& taken = copy ? Clone(*content, content->GetParent()) : *content;
        // Attaching keeps the content's place in the world. Only the reset below brings it to the
        // slot's origin.
        taken.SetParent(slot, Keep::World);
        if (resetSlotContentPos)
            taken.SetLocalPosition(Vec3(0));
    }
}

void CharacterBoneRoot::ReadBoneFromChilds() {
    characterBones.clear();
    ForeachAllSub(GetNode(), [this](Node& node) {
        if (const auto bone = node.Get<CharacterBone>())
            characterBones.push_back(bone);
        return false;
    });
}

Ref<CharacterBone> CharacterBoneRoot::GetBone(std::string boneName, const std::string& actionName) const {
    // "Hand" becomes "[Bone Hand ]". A name that already contains "Bone" is used as it stands, so
    // it must be complete, brackets and spaces included.
    if (boneName.find("Bone") == std::string::npos)
        boneName = Format("[Bone {0} ]", boneName);
    const Ref<Node> action = GetNode().Find(actionName);
    if (!action) {
        LLog::e("", "null == actionNode, ActionName = " + actionName);
        return {};
    }
    // The name alone is not enough, as several actions may have a bone of that name; the bone must
    // also lie within the action's node.
    for (const Ref<CharacterBone>& bone : characterBones)
        if (bone && bone->GetNode().GetName() == boneName && bone->GetNode().IsWithin(*action))
            return bone;
    LLog::e("", Format("NullResult , boneName = {0} Action Name = {1}", boneName, actionName));
    return {};
}

} // namespace quorin
