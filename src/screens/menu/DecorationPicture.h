#pragma once

#include "engine/base/AssetName.h"
#include "engine/base/Geometry.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string>

namespace quorin {

class Image;
struct HallDecorateCfg;

/// A decoration before a backdrop of its grade. One that looks bare alone, such as a PC without a desk, has a
/// template "Showpiece_" + its icon's name, which is shown in the icon's place.
class DecorationPicture : public Component {
public:
    void Show(const HallDecorateCfg& decoration);

private:
    FIELDS(m_Well, m_Wells, m_Icon, m_IconRoom)

    void ShowIcon(const std::string& icon);

    Ref<Image> m_Well;
    /// Backdrops by `VerticalType`.
    OrderedMap<std::string, SpriteName> m_Wells;
    Ref<Image> m_Icon;
    Vec2 m_IconRoom{0, 0};
    Ref<Node> m_Showpiece;
};

} // namespace quorin
