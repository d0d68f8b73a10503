/*
 * Draws a decoration as a backdrop with either a showpiece or a plain icon on it. Show picks the
 * backdrop, then looks for a showpiece template and falls back to ShowIcon when there is none.
 */
#include "screens/menu/DecorationPicture.h"

#include "config/hall/HallDecoratCfgs.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"

#include <glm/common.hpp>

namespace quorin {

namespace {

/// Small things are not blown up to fill the well, where their contours would look coarse.
constexpr float kLargestIconScale = 1.15f;

} // namespace

REGISTER_COMPONENT(DecorationPicture)

void DecorationPicture::Show(const HallDecorateCfg& decoration) {
    // A grade with no entry in m_Wells leaves the backdrop as it was.
    if (const SpriteName* well = m_Wells.Find(decoration.VerticalType))
        m_Well->SetSprite(*well);

    const std::string showpieceName = "Showpiece_" + decoration.ItemIcon;
    // A redraw of the same decoration keeps its showpiece. The test relies on the instance bearing
    // its template's name.
    if (m_Showpiece && m_Showpiece->GetName() == showpieceName)
        return;
    if (m_Showpiece)
        m_Showpiece->DestroyNow();

    const Template* showpiece = App::Get<Assets>().FindTemplate(showpieceName);
    m_Icon->GetNode().SetActive(showpiece == nullptr);
    if (showpiece)
        m_Showpiece = showpiece->Instantiate(GetNode());
    else
        ShowIcon(decoration.ItemIcon);
}

void DecorationPicture::ShowIcon(const std::string& icon) {
    m_Icon->SetSprite(SpriteName(icon));
    // Width and height are capped separately: in a room of 200 by 200, a sprite of 100 by 80
    // becomes 115 by 92, and one of 300 by 300 becomes 200 by 200.
    if (const Sprite* sprite = m_Icon->GetSprite())
        m_Icon->GetNode().SetSize(
            glm::min(m_IconRoom, Vec2(sprite->width, sprite->height) * kLargestIconScale));
}

} // namespace quorin
