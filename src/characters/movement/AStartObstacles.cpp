/*
 * Switches walking obstacles to match the decorations the player owns or uses. The hall's
 * obstacles are set up after a delay and from then on react to purchases; the VIP room's obstacles
 * are worked out again from the saved data each time.
 */
#include "characters/movement/AStartObstacles.h"

#include "core/events/EventCenter.h"
#include "core/timers/DelayCallAction.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"

// Nothing here asks for a rescan: the grid notices an obstacle that is switched on or off.

namespace quorin {

REGISTER_COMPONENT(AStartHallObstacles)
REGISTER_COMPONENT(AStartObstacles)

namespace {

constexpr float kObstacleSetUpSeconds = 2;

} // namespace

void AStartHallObstacles::RegEventCenter() {
    EventCenter::AddEvent(this, "BuyHallItem", &AStartHallObstacles::OnHallItemBought);
    // Makes up for purchases made before the subscription, in an earlier session or during the
    // set-up delay, whose event this obstacle did not hear.
    if (GameDataManager::HallDecorationUserData().HasDecoration(m_ID))
        GetNode().SetActive(true);
}

void AStartHallObstacles::OnDestroy() {
    EventCenter::RemoveEvent(this);
}

void AStartHallObstacles::OnHallItemBought(const std::any& decorationId) {
    // The pointer form of any_cast yields null for another type instead of throwing. The event
    // must carry a std::string; a string literal stored as const char* would be ignored.
    if (const auto* id = std::any_cast<std::string>(&decorationId); id && *id == m_ID)
        GetNode().SetActive(true);
}

void AStartObstacles::OnCreate() {
    DelayCallAction::Instance().DelayStart(kObstacleSetUpSeconds, {this, &AStartObstacles::SetUp});
    // Subscribed without waiting for SetUp. An early event does no harm, as the handler reads the
    // saved state and does not depend on earlier calls.
    EventCenter::AddEvent(this, "UnlockVipRoom", &AStartObstacles::VipRoomObstaclesShow);
}

void AStartObstacles::OnDestroy() {
    EventCenter::RemoveEvent(this);
}

void AStartObstacles::SetUp() {
    for (const Ref<AStartHallObstacles>& obstacle : m_obstacles)
        obstacle->RegEventCenter();
    VipRoomObstaclesShow();
}

void AStartObstacles::VipRoomObstaclesShow() {
    // Any decoration in use in the bar counter zone takes the obstacles away; none puts them back.
    const auto bar =
        GameDataManager::HallDecorationUserData().GetUsedDecoration(HallDecorateTypeEnum::BarcounterZone);
    m_VipRoomObstacles->SetActive(!bar);
}

} // namespace quorin
