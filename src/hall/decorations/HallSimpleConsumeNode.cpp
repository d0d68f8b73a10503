/*
 * Hands out the sites of food and drink stations and turns each finished use into a sale. A
 * customer takes a site from GetFreeSite with StartUse; FinishUse then signals the station, whose
 * ReportSale override decides which event goes out, if any.
 */
#include "hall/decorations/HallSimpleConsumeNode.h"

#include "characters/base/QueueUpNode.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Conversions.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "ui/widgets/small/RandPoint.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(HallSimpleConsumeNode_Sites)
REGISTER_COMPONENT(HallSimpleConsumeNode)
REGISTER_COMPONENT(HallCoffeeBarNode)
REGISTER_COMPONENT(HallFoodcourtNode)
REGISTER_COMPONENT(HallDrinksNode)
REGISTER_COMPONENT(HallSnacksNode)

bool HallSimpleConsumeNode_Sites::StartUse(Node& user) {
    if (IsUsing())
        return false;
    User_ = user;
    return true;
}

void HallSimpleConsumeNode_Sites::FinishUse() {
    // The site is emptied before the signal, so a handler already finds it free. A second call, or
    // one after the user has vanished, signals nothing.
    if (std::exchange(User_, nullptr))
        onFinishUse();
}

Vec2 HallSimpleConsumeNode_Sites::GetDropCoinsPos() const {
    return m_RandPoint->GetRandPoint();
}

void HallSimpleConsumeNode::OnStart() {
    // The base call puts the saved decoration in the slot, which sets the id that
    // IsPurchasedAndEnable reads.
    BaseDecorateNode::OnStart();
    Queue_->MaxQueue = ToInt(GameDataManager::GameSetting().PerEquipQueueCountMax);
    // ReportSale is virtual, so this one connection reaches each station's own override.
    for (const auto& site : Sites_)
        site->onFinishUse.Add(this, &HallSimpleConsumeNode::ReportSale);
}

bool HallSimpleConsumeNode::IsPurchasedAndEnable() const {
    return !ReadID().empty() && GameDataManager::HallDecorationUserData().HasDecoration(ReadID());
}

Ref<HallSimpleConsumeNode_Sites> HallSimpleConsumeNode::GetFreeSite() const {
    if (!IsPurchasedAndEnable())
        return {};
    // Looking does not reserve: the site stays free for others until StartUse succeeds.
    const auto site = std::ranges::find_if(Sites_, [](const auto& other) { return !other->IsUsing(); });
    return site == Sites_.end() ? nullptr : *site;
}

void HallCoffeeBarNode::ReportSale() {
    MEventCentre::Broadcast(MEventType::OnSoldCoffee, OnSoldCoffeeArgs{});
}

void HallFoodcourtNode::ReportSale() {
    MEventCentre::Broadcast(MEventType::OnSoldFoodcourt, OnSoldFoodcourtArgs{});
}

} // namespace quorin
