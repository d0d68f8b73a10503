#pragma once

#include "characters/base/CharacterNode.h"
#include "esports/wing/ESportsWingEnums.h"

namespace quorin {

/// One of the team, at his desk or in a drill. His skin is the look that his row names.
class TeamMemberNode : public CharacterNode {
public:
    /// Played from the start once the skin is on, and again whenever it is replaced.
    void Play(ESportsTeamMemberAnimClip clip);
    /// Turns him to face right.
    void FaceRight(bool right);

private:
    FIELDS(PrefabParent_)

    void AfterReadID() override;
    Node& GetCharacterPrefabPlaceParent() const override { return *PrefabParent_; }
    void OnReplacedSkin(Node& newSkin) override;

    Ref<Node> PrefabParent_;
    ESportsTeamMemberAnimClip m_Clip = ESportsTeamMemberAnimClip::Idle;
};

} // namespace quorin
