#include "ui/widgets/text/TitleRibbon.h"

#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(TitleRibbon)

namespace {

/// Room between a ribbon's end and the popup's close button, which stands over the popup's corner.
constexpr float kCloseGap = 6;

} // namespace

float TitleRibbon::RoomBesideTheClose(const Node& popup) const {
    const Ref<Node> close = popup.Find("Close");
    const Rect screen = popup.GetWorldRect();
    if (!close || !close->IsActive() || screen.Size().x <= 0)
        return popup.GetSize().x;
    // Both ends of the ribbon, which stands in the middle, stop short of the button's near edge.
    const float perUnit = popup.GetSize().x / screen.Size().x;
    const float centre = GetNode().GetWorldRect().Center().x;
    return 2 * ((close->GetWorldRect().min.x - centre) * perUnit - kCloseGap);
}

float TitleRibbon::Measure() const {
    const Node& ribbon = GetNode();
    const float width = ribbon.GetSize().x;
    const float least = m_LeastWidth < 0 ? width : m_LeastWidth;
    const Ref<Node> popup = ribbon.GetParent();
    const float most =
        std::max(least, popup ? std::min(popup->GetSize().x, RoomBesideTheClose(*popup)) : least);
    // The room on either side of the title stays as the template has it.
    const float beside = width - Title_->GetNode().GetSize().x;
    return std::clamp(Title_->GetPreferredWidth() + beside, least, most);
}

void TitleRibbon::Arrange(Axis axis) {
    if (axis != kHorizontal)
        return;
    if (m_LeastWidth < 0)
        m_LeastWidth = GetNode().GetSize().x;
    Layout::SetExtent(GetNode(), axis, Measure());
}

} // namespace quorin
