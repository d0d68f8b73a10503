/*
 * Draws a manager as a stack of interface pictures. Show reads the sprite names from the
 * CharacterLook data of a template, and Place sizes each picture from its sprite and sets its
 * pivot on a joint. Both legs share one sprite, and so do both arms.
 */
#include "subbranch/managers/SubbranchShopManagerFigure.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/data/Value.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchShopManagerFigure)

namespace {

// Where the parts meet, in pixels above the feet, as the cast's rig has them.
constexpr Vec2 kNeck{0, 45};
constexpr Vec2 kWaist{0, 18};
constexpr Vec2 kFarHip{-6, 20};
constexpr Vec2 kNearHip{7, 20};
constexpr Vec2 kFarShoulder{-13, 40};
constexpr Vec2 kNearShoulder{13, 40};
/// The rig's own scale of its figure.
constexpr float kRigScale = 0.86f;

// A missing key and a value that is not a string both give an empty name, which Place takes as a
// part to hide.
std::string PartOf(const Value& look, std::string_view key) {
    const Value* part = look.Find(key);
    return part && part->IsString() ? part->AsString() : std::string();
}

} // namespace

void SubbranchShopManagerFigure::Show(const std::string& look) {
    const Template* figure = App::Get<Assets>().FindTemplate(look);
    const Value* parts = figure ? figure->GetData().Find("CharacterLook") : nullptr;
    GetNode().SetActive(parts != nullptr);
    if (!parts)
        return;
    Place(*m_HairBack, PartOf(*parts, "hairBack"), kNeck);
    Place(*m_FarLeg, PartOf(*parts, "leg"), kFarHip);
    Place(*m_NearLeg, PartOf(*parts, "leg"), kNearHip);
    Place(*m_FarArm, PartOf(*parts, "arm"), kFarShoulder);
    Place(*m_Torso, PartOf(*parts, "torso"), kWaist);
    Place(*m_NearArm, PartOf(*parts, "arm"), kNearShoulder);
    // Head and face have default sprites, unlike the other parts, so a look that leaves them out
    // still has a face.
    const std::string head = PartOf(*parts, "head");
    Place(*m_Head, head.empty() ? "head_fair" : head, kNeck);
    const std::string face = PartOf(*parts, "face");
    Place(*m_Face, face.empty() ? "face_smile" : face, kNeck);
    Place(*m_Hair, PartOf(*parts, "hair"), kNeck);
}

void SubbranchShopManagerFigure::Place(Image& part, const std::string& sprite, Vec2 joint) const {
    const Sprite* picture = sprite.empty() ? nullptr : App::Get<Assets>().FindSprite(sprite);
    part.GetNode().SetActive(picture != nullptr);
    if (!picture)
        return;
    // Size and position use the same scale, so the parts stay joined at any m_Scale.
    const float scale = m_Scale * kRigScale;
    part.SetSprite(sprite);
    part.GetNode().SetSize({picture->width * scale, picture->height * scale});
    // The sprite's pivot sits on the joint; the node is placed by its centre.
    const Vec2 fromPivotToCentre{picture->width / 2 - picture->pivotX, picture->pivotY - picture->height / 2};
    // A 40 by 60 sprite with its pivot at 20, 50 has its centre 20 above the pivot. On the neck at
    // 0, 45 with scale 1.6 * 0.86 = 1.376, the node lands at 0, 89.44.
    part.GetNode().SetAnchoredPosition((joint + fromPivotToCentre) * scale);
}

} // namespace quorin
