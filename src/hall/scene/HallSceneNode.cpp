/*
 * Answers where things and characters belong in the hall. On being built, the node gathers its
 * decoration slots and registers itself as the loaded hall, through which the static lookups reach
 * it. Positions come from child nodes laid out in the scene or from random points of the walking
 * grid, which are tested against fixed rectangles and replaced by a fallback when they do not fit.
 */
#include "hall/scene/HallSceneNode.h"

#include "core/math/RandomPicks.h"
#include "engine/paths/WalkGrid.h"
#include "engine/scene/Register.h"
#include "hall/decorations/HallSimpleConsumeNode.h"
#include "hall/idle/PlaceAwardNode.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(HallSceneNode)

namespace {

constexpr Rect kHallFloor{{-3.4f, -5.5f}, {3.4f, 2.4f}};
/// The bottom of the screen is left out, and the columns of buttons on either side.
constexpr Rect kUpperHallFloor{{-3.4f, -4}, {3.4f, 2.4f}};
// Both button areas reach below y -4, where the upper floor already ends, so just their parts
// above that rule out further points.
constexpr Rect kLeftButtons{{-3.17f, -6.19f}, {-2.3f, -3.31f}};
constexpr Rect kRightButtons{{1.88f, -6.19f}, {3.14f, -1.31f}};
constexpr Vec2 kInFrontOfCounter{-0.85f, 1.51f};

struct LoadedHall {
    Ref<HallSceneNode> node;
};

std::vector<Vec3> PositionsOfChildren(const Node& parent) {
    std::vector<Vec3> positions;
    for (const auto& child : parent.Children())
        positions.push_back(child->GetPosition());
    return positions;
}

} // namespace

Ref<HallSceneNode> HallSceneNode::GetInstance() {
    return App::Get<LoadedHall>().node;
}

bool HallSceneNode::IsOnShow() {
    const Ref<HallSceneNode> hall = GetInstance();
    if (!hall || !hall->IsActiveAndEnabled())
        return false;
    const auto view = hall->GetNode().GetInParents<GameViewBase>();
    // A hall that stands outside a view cannot be covered by one, so being active is enough.
    if (!view)
        return true;
    // The street opens over the hall, which runs on behind it while the player is out.
    return view->IsOpen() && std::ranges::all_of(GameViewManager::Instance().GetOpenViews(),
                                                 [&](const Ref<GameViewBase>& open) { return open == view; });
}

void HallSceneNode::OnBuilt() {
    BaseSceneNode::OnBuilt();
    // Gathered once, so slots added to the scene after this are not in the list.
    HallNodesList_ = GetNode().GetAllInChildren<BaseDecorateNode>(Search::All);
    App::Get<LoadedHall>().node = this;
}

Ref<BaseDecorateNode> HallSceneNode::FindSlot(HallDecorateTypeEnum decType) {
    const Ref<HallSceneNode> hall = GetInstance();
    if (!hall)
        return {};
    const auto& slots = hall->HallNodesList_;
    // Searched from the back: if two slots share a type, the later one wins. Empty entries are
    // skipped.
    const auto found = std::find_if(slots.rbegin(), slots.rend(),
                                    [&](const auto& slot) { return slot && slot->cultivateType == decType; });
    return found == slots.rend() ? nullptr : *found;
}

void HallSceneNode::UpdateSkinPrefab() const {
    for (const auto& slot : HallNodesList_)
        slot->UpdateSkinPrefab();
}

std::array<Ref<HallSimpleConsumeNode>, 4> HallSceneNode::GetSimpleConsumes() {
    using enum HallDecorateTypeEnum;
    // The order is fixed, and an entry is empty where the hall or the slot is missing, so callers
    // must test each one.
    return {GetNode<HallSimpleConsumeNode>(Coffeebar), GetNode<HallSimpleConsumeNode>(Foodcourt),
            GetNode<HallSimpleConsumeNode>(Snacks), GetNode<HallSimpleConsumeNode>(Drinks)};
}

Vec3 HallSceneNode::GetHallEnterExitPos() {
    const auto entrance = GetNode<HallEntranceNode>(HallDecorateTypeEnum::Entrance);
    // The origin stands in when there is no hall or no entrance.
    return entrance ? entrance->GetEnterPosition() : Vec3(0);
}

std::optional<std::vector<Vec3>> HallSceneNode::FindStaffPosition(std::string_view staffID) const {
    // Each staff member has a child node named by ID, whose own children are the points. A node
    // without children gives an empty list, not nothing.
    const Ref<Node> path = StaffPositions_->Find(staffID);
    return path ? std::optional(PositionsOfChildren(*path)) : std::nullopt;
}

Vec3 HallSceneNode::GetStaffRestPos(std::string_view staffID) const {
    const Ref<Node> spot = StaffRest_ ? StaffRest_->Find(staffID) : nullptr;
    return spot ? spot->GetPosition() : GetHallEnterExitPos();
}

std::vector<Vec3> HallSceneNode::GetRubbishPos() const {
    return PositionsOfChildren(*RubbishPositions_);
}

Vec2 HallSceneNode::RandomGridPoint() const {
    return WalkGrid::NearestTo(Vec2(GetNode().GetPosition()))->RandomPoint();
}

Vec2 HallSceneNode::GetWanderPoint_Rand() const {
    constexpr Vec2 kScatter{0.1f, 0.1f};
    const Vec2 point = RandomGridPoint();
    // A point off the floor is not drawn again. For example, (4, 0) lies beyond x 3.4, so a wander
    // point shifted by up to 0.1 on each axis takes its place.
    return kHallFloor.Contains(point) ? point : GetWanderPoint_Rand(-kScatter, kScatter);
}

Vec2 HallSceneNode::GetWanderPoint_Rand(Vec2 offsetMin, Vec2 offsetMax) const {
    const Vec2 point(GetRandElement(PositionsOfChildren(*WanderPointsParent_)));
    const float x = RandomRange(offsetMin.x, offsetMax.x);
    const float y = RandomRange(offsetMin.y, offsetMax.y);
    return point + Vec2(x, y);
}

Vec2 HallSceneNode::GetWanderPoint_ScopeUI() const {
    // Bounds the search, since nothing guarantees that the grid has a point in the open region. A
    // draw of (2.5, -3) is on the upper floor but under the right buttons, so it is rejected;
    // after 100 such draws the fixed spot is used.
    constexpr int kMaxDraws = 100;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const Vec2 point = RandomGridPoint();
        if (kUpperHallFloor.Contains(point) && !kLeftButtons.Contains(point) &&
            !kRightButtons.Contains(point))
            return point;
    }
    return kInFrontOfCounter;
}

} // namespace quorin
