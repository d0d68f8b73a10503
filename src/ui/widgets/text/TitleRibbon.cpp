#include "ui/widgets/text/TitleRibbon.h"

#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(TitleRibbon)

float TitleRibbon::Measure() const {
    const Node& ribbon = GetNode();
    const float width = ribbon.GetSize().x;
    const float least = m_LeastWidth < 0 ? width : m_LeastWidth;
    const Ref<Node> popup = ribbon.GetParent();
    const float most = std::max(least, popup ? popup->GetSize().x : least);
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
