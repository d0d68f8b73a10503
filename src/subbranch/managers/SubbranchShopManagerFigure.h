#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Geometry.h"

#include <string>

namespace quorin {

class Image;

/// A manager standing in full on a screen: the parts of his look laid out on the cast's rig, drawn as the
/// interface's own pictures.
class SubbranchShopManagerFigure : public GameBase {
public:
    /// `look` names the template of the manager's figure; a name with no template hides him.
    void Show(const std::string& look);

private:
    FIELDS(m_HairBack, m_FarLeg, m_NearLeg, m_FarArm, m_Torso, m_NearArm, m_Head, m_Face, m_Hair, m_Scale)

    void Place(Image& part, const std::string& sprite, Vec2 joint) const;

    Ref<Image> m_HairBack;
    Ref<Image> m_FarLeg;
    Ref<Image> m_NearLeg;
    Ref<Image> m_FarArm;
    Ref<Image> m_Torso;
    Ref<Image> m_NearArm;
    Ref<Image> m_Head;
    Ref<Image> m_Face;
    Ref<Image> m_Hair;
    float m_Scale = 1.6f;
};

} // namespace quorin
