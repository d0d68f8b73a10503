#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace quorin {

/// On the root of a decoration's template: how it is used, and where its users stand.
class HallAndVIPRoom_DecPrefab : public Component {
public:
    void SetStaffWorkPos(const Ref<Node>& pos) { m_StaffWorkPos = pos; }
    Ref<Node> GetStaffWorkTrans() const { return m_StaffWorkPos; }

    /// The state that a user's look plays.
    std::string UseDecActionName_;
    /// Where a user stands before and after.
    OptionalRef<Node> MoveArriveTarget_;
    int LimitUserCount_ = 1;
    /// At least one for each user.
    std::vector<Ref<Node>> UsingSlots_;

private:
    FIELDS(UseDecActionName_, MoveArriveTarget_, LimitUserCount_, UsingSlots_, m_StaffWorkPos,
           m_PlaceAwardPoint)

    void OnStart() override;

    OptionalRef<Node> m_StaffWorkPos;
    /// Where the bubble of the hall's idle income floats.
    OptionalRef<Node> m_PlaceAwardPoint;
};

} // namespace quorin
