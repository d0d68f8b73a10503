#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quorin {

/// Sits on an inactive WalkObstacle, and makes it solid for good once its decoration is bought.
class AStartHallObstacles : public Component {
public:
    void RegEventCenter();

private:
    FIELDS(m_ID)

    void OnDestroy() override;
    void OnHallItemBought(const std::any& decorationId);

    std::string m_ID;
};

/// Sets up the hall's obstacles, and takes away those that close the VIP room when it opens.
class AStartObstacles : public Component {
public:
    void VipRoomObstaclesShow();

private:
    FIELDS(m_VipRoomObstacles, m_obstacles)

    void OnCreate() override;
    void OnDestroy() override;
    void SetUp();

    Ref<Node> m_VipRoomObstacles;
    std::vector<Ref<AStartHallObstacles>> m_obstacles;
};

} // namespace quorin
