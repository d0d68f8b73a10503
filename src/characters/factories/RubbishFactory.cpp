/*
 * Scatters rubbish around the points that the hall supplies, and makes none when there is no hall.
 */
#include "characters/factories/RubbishFactory.h"

#include "core/math/RandomPicks.h"
#include "hall/floor/RubbishNode.h"
#include "hall/scene/HallSceneNode.h"

#include <algorithm>

namespace quorin {

bool RubbishFactory::IsFullRubbishCount() const {
    return RubbishNode::IsFloorFull();
}

void RubbishFactory::CreateRubbish(int createNumber) {
    constexpr float kScatter = 0.2f;

    const Ref<HallSceneNode> hall = HallSceneNode::GetInstance();
    if (!hall)
        return;
    const std::vector<Vec3> points = hall->GetRubbishPos();
    // A request for 8 with a limit of 5 makes 5; zero or less makes none. Points are drawn anew
    // for each piece, so two may share one and differ only by their offsets.
    for (int made = 0; made < std::min(createNumber, RubbishNode::LimitCount()); ++made) {
        const Vec2 offset{RandomUnit() * kScatter, RandomUnit() * kScatter};
        RubbishNode::CreateRubbish(Vec2(GetRandElement(points)) + offset);
    }
}

} // namespace quorin
