/*
 * Dresses a team member in the skin of his config row and carries his clip over from one skin to
 * the next.
 */
#include "esports/wing/TeamMemberNode.h"

#include "config/esports/TeamMemberCfgs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"

#include <cmath>

namespace quorin {

REGISTER_COMPONENT(TeamMemberNode)

void TeamMemberNode::AfterReadID() {
    if (const TeamMemberCfg* config = GameDataManager::TeamMemberCfgs().FindConfig(ReadID_))
        LoadSkin(config->ItemPrefab);
}

void TeamMemberNode::Play(ESportsTeamMemberAnimClip clip) {
    // Stored before the animator is tested, so a clip asked for while there is no animator is
    // played by OnReplacedSkin later.
    m_Clip = clip;
    if (RoleTransAnimator_ && clip != ESportsTeamMemberAnimClip::Null)
        RoleTransAnimator_->Play(EnumName(clip), 0, 0);
}

void TeamMemberNode::FaceRight(bool right) {
    // A negative x scale faces right. Taking the absolute value first makes repeated calls
    // harmless: 2 becomes -2 and then stays -2.
    const Vec2 scale = PrefabParent_->GetScale();
    PrefabParent_->SetScale(Vec2(right ? -std::abs(scale.x) : std::abs(scale.x), scale.y));
}

void TeamMemberNode::OnReplacedSkin(Node& /*newSkin*/) {
    Play(m_Clip);
}

} // namespace quorin
