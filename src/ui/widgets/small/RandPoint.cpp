#include "ui/widgets/small/RandPoint.h"

#include "core/math/MathTools.h"
#include "core/math/RandomPicks.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(RandPoint)

int RandPointSetting::GetPow() const {
    // In square pixels, and never 0, so that a mere line or point is drawn too.
    const float area = (left + right) * (bottom + top) * kPixelsPerUnit * kPixelsPerUnit;
    return std::max(1, SaturatingCast<int>(area));
}

Vec2 RandPoint::GetRandPoint() const {
    if (m_RandPoints.empty())
        return Vec2(GetNode().GetPosition());
    const RandPointSetting& area = m_RandPoints[MathTools::ChooseIndexByWeight(m_RandPoints)];
    const Vec2 offset{RandomRange(-area.left, area.right), RandomRange(-area.bottom, area.top)};
    return Vec2(GetNode().GetPosition()) + area.center + offset;
}

} // namespace quorin
