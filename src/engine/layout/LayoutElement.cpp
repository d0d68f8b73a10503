/*
 * Sizes a node to what its content asks for, within limits.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(LayoutElement)
REGISTER_COMPONENT(FitToContent)

float FitToContent::Measure(Axis axis) const {
    // The minimum is applied last, so it beats a smaller maximum.
    return std::max(m_MinSize[axis], std::min(Layout::PreferredExtent(GetNode(), axis), m_MaxSize[axis]));
}

void FitToContent::Arrange(Axis axis) {
    if (Fits(axis))
        Layout::SetExtent(GetNode(), axis, Measure(axis));
}

} // namespace quorin
