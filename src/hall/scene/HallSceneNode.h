#pragma once

#include "hall/decorations/BaseDecorateNode.h"
#include "hall/scene/BaseSceneNode.h"

#include <array>
#include <optional>
#include <vector>

namespace quorin {

class Hall_PC_Groups;
class HallSimpleConsumeNode;
class PlaceAwardNode;

/// The hall: its decoration slots, its seats, and the places where characters go.
class HallSceneNode : public BaseSceneNode {
public:
    /// Empty until the main view is loaded.
    static Ref<HallSceneNode> GetInstance();
    /// Whether the main view is open, so that the player is not out in the street or in a mini-game.
    static bool IsOnShow();

    /// The hall's slot of a type as a T; empty without a hall or such a slot.
    template <class T = BaseDecorateNode>
    static Ref<T> GetNode(HallDecorateTypeEnum decType) {
        return FindSlot(decType).As<T>();
    }
    using Component::GetNode;

    GameViewSceneType ViewType() const override { return GameViewSceneType::Hall; }

    const std::vector<Ref<BaseDecorateNode>>& GetAllDecorateNode() const { return HallNodesList_; }
    void UpdateSkinPrefab() const;
    /// Coffee bar, food court, snacks and drinks.
    static std::array<Ref<HallSimpleConsumeNode>, 4> GetSimpleConsumes();

    /// Where everybody arrives and leaves.
    static Vec3 GetHallEnterExitPos();
    /// The points of a staff member's round; nothing for one who has none.
    std::optional<std::vector<Vec3>> FindStaffPosition(std::string_view staffID) const;
    /// Where a staff member stands on his break, each in a spot of his own near the door; the door for one
    /// who has none.
    Vec3 GetStaffRestPos(std::string_view staffID) const;
    std::vector<Vec3> GetRubbishPos() const;

    /// Anywhere on the hall's floor. It may lie in furniture: walkers stop next to that.
    Vec2 GetWanderPoint_Rand() const;
    /// Near one of the scene's wander points.
    Vec2 GetWanderPoint_Rand(Vec2 offsetMin, Vec2 offsetMax) const;
    /// A point at which the HUD does not cover whoever stands there.
    Vec2 GetWanderPoint_ScopeUI() const;

    /// Where a returning expatriate waits.
    Ref<Node> ExpatriatesIdle_;
    /// Where a special customer waits to be tapped.
    Ref<Node> SpCusIdlePos_;
    Ref<PlaceAwardNode> m_PlaceAwardNode;
    Ref<Hall_PC_Groups> m_Hall_PC_Groups;

private:
    FIELDS(WanderPointsParent_, ExpatriatesIdle_, SpCusIdlePos_, m_PlaceAwardNode, StaffPositions_,
           StaffRest_, RubbishPositions_, m_Hall_PC_Groups)

    static Ref<BaseDecorateNode> FindSlot(HallDecorateTypeEnum decType);
    void OnBuilt() override;
    Vec2 RandomGridPoint() const;

    Ref<Node> WanderPointsParent_;
    Ref<Node> StaffPositions_;
    Ref<Node> StaffRest_;
    Ref<Node> RubbishPositions_;
    std::vector<Ref<BaseDecorateNode>> HallNodesList_;
};

} // namespace quorin
