#pragma once

#include <string_view>

#include "engine/base/AssetName.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Dresses the shared rig, so that a new character is no more than a list of sprites.
class CharacterLook : public Component {
private:
    FIELDS(m_Head, m_Face, m_Mask, m_Hair, m_HairBack, m_Torso, m_Arm, m_Leg, m_HairRear, m_TorsoRear, m_Prop,
           m_Sack, m_Shoulders)

    void OnBuilt() override;
    Node& GetPart(std::string_view name) const;

    SpriteName m_Head = "head_fair";
    SpriteName m_Face = "face_smile";
    SpriteName m_Mask;
    SpriteName m_Hair;
    SpriteName m_HairBack;
    SpriteName m_Torso;
    SpriteName m_Arm;
    SpriteName m_Leg;
    /// Only those who take a seat need these two.
    SpriteName m_HairRear;
    SpriteName m_TorsoRear;
    SpriteName m_Prop;
    SpriteName m_Sack;
    float m_Shoulders = 13; ///< Pixels from the spine.
};

} // namespace quorin
