/*
 * Puts the configured sprites on the named parts of the rig and sets its arms to the shoulder
 * width, once, when the component is built. A separate state script fixes the facing of a pose on
 * entry.
 */
#include "characters/looks/CharacterLook.h"

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace quorin {
namespace {

/// For a pose that must face its furniture, from whichever side the character walked up.
class LookFacesRight : public StateScript {
    // Forces the sign of the x scale and keeps its size: 0.8 and -0.8 both become -0.8.
    void OnEnter(Animator& animator) override {
        const Vec2 scale = animator.GetNode().GetScale();
        animator.GetNode().SetScale({-std::abs(scale.x), scale.y});
    }
};

} // namespace

REGISTER_COMPONENT(CharacterLook)
REGISTER_STATE_SCRIPT(LookFacesRight)

void CharacterLook::OnBuilt() {
    // One arm sprite serves four parts and one leg sprite another four, so that the side view and
    // the front or rear view match. The entries refer to the fields and do not copy them.
    const std::pair<std::string_view, const SpriteName&> outfit[] = {
        {"Head", m_Head},         {"Face", m_Face},    {"Mask", m_Mask},         {"Hair", m_Hair},
        {"HairBack", m_HairBack}, {"Torso", m_Torso},  {"FarArm", m_Arm},        {"NearArm", m_Arm},
        {"LeftArm", m_Arm},       {"RightArm", m_Arm}, {"FarLeg", m_Leg},        {"NearLeg", m_Leg},
        {"LeftLeg", m_Leg},       {"RightLeg", m_Leg}, {"HairRear", m_HairRear}, {"TorsoRear", m_TorsoRear},
        {"Prop", m_Prop},         {"Sack", m_Sack},
    };
    for (const auto& [part, sprite] : outfit)
        GetPart(part).Get<SpriteRenderer>()->SetSprite(sprite);

    // Only the distance from the spine is replaced. The sign of the joint's x stays, so an arm at
    // a negative x remains on that side, and its height is unchanged.
    for (const std::string_view name : {"FarArm", "PropArm", "NearArm"}) {
        Node& arm = GetPart(name);
        const Vec2 joint = arm.GetAnchoredPosition();
        arm.SetAnchoredPosition({std::copysign(m_Shoulders / kPixelsPerUnit, joint.x), joint.y});
    }
}

// The rig must have a descendant of this name, so renaming a part there means renaming it here
// too.
Node& CharacterLook::GetPart(std::string_view name) const {
    return *GetNode().FindDescendant(name);
}

} // namespace quorin
