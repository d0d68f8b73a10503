#include "characters/customers/CustomerFactory.h"

#include "characters/base/BubblesNode.h"

#include "characters/base/HallCharacters.h"
#include "characters/customers/CustomerNode.h"
#include "characters/movement/INavCharacterBridge.h"
#include "config/people/CustomerCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/math/MathTools.h"
#include "economy/CenterMessages.h"
#include "engine/base/Saturate.h"
#include "hall/decorations/HallDecController.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "save/GameDataManager.h"
#include "save/records/profile/InGameStatistics.h"

#include <algorithm>

namespace quorin {

CustomerFactory::CustomerFactory()
    : m_CustomerFilter(GameDataManager::CustomerCfgs().GetSimpleCustomerCfgsList()),
      m_SpecialCustomerFilter(GameDataManager::CustomerCfgs().GetSpecialCustomerCfgsList()) {}

std::string CustomerFactory::GetRandCustomer_FromCanCome() {
    m_CustomerFilter.CheckUnlock();
    return MathTools::ChooseDataByWeight(m_CustomerFilter.GetUnlocked())->ID;
}

std::string CustomerFactory::GetRandArrival(const std::function<int(const std::string&)>& inSight) {
    m_CustomerFilter.CheckUnlock();
    // A seventh of a kind would wear the look of one of the six, and might stand beside him in a line.
    CustomConfigFilter::Rows roomy;
    for (const CustomerCfg* kind : m_CustomerFilter.GetUnlocked()) {
        const auto inside = std::ranges::count_if(HallCustoms_, [kind](const Ref<CustomerNode>& guest) {
            return guest && guest->GetID() == kind->ID;
        });
        if (inside < kLooksPerKind && (!inSight || inSight(kind->ID) < kLooksPerKind))
            roomy.push_back(kind);
    }
    return MathTools::ChooseDataByWeight(roomy.empty() ? m_CustomerFilter.GetUnlocked() : roomy)->ID;
}

std::vector<std::string>
CustomerFactory::GetRandCustomer_FromCanCome(int count,
                                             const std::function<bool(const std::string&)>& whereCondition) {
    constexpr int kMaxDraws = 99;

    std::vector<std::string> ids;
    for (int draw = 0; draw < kMaxDraws && std::ssize(ids) < count; ++draw) {
        std::string id = GetRandCustomer_FromCanCome();
        if (std::ranges::find(ids, id) == ids.end() && (!whereCondition || whereCondition(id)))
            ids.push_back(std::move(id));
    }
    if (std::ssize(ids) < count)
        LLog::e("错误", "获得随机客人 死循环 ");
    return ids;
}

Ref<CustomerNode> CustomerFactory::SpawnCustom(const std::string& customID) {
    InGameStatistics& statistics = GameDataManager::InGameStatistics();
    // An edited save may hold the largest count already.
    statistics.receptionCusNum = SaturatingAdd(statistics.receptionCusNum, 1);
    statistics.SaveData();

    const Ref<Node> instance = SpawnAtEntrance("Agent_Cus_AStar", "Customers");
    if (!instance)
        return {};
    // Numbered as the game counts its guests, so that an effect on one lands the same however many other
    // objects the game made before.
    instance->SetName(Format("[Customer {0}]", statistics.receptionCusNum));

    const Ref<CustomerNode> customer = instance->Get<CustomerNode>();
    HallCustoms_.push_back(customer);
    customer->onDestroy.Add(this, [this, customer] { std::erase(HallCustoms_, customer); });
    customer->SetID(customID);
    return customer;
}

Ref<CustomerNode> CustomerFactory::SpawnCustom_ByPublicity(const std::string& customID) {
    const Ref<CustomerNode> customer = SpawnCustom(customID);
    if (customer) {
        MEventCentre::Broadcast(MEventType::OnPublicitySuc, OnPublicitySucArgs{});
        customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::EnterByPublicity);
    }
    return customer;
}

Ref<CustomerNode> CustomerFactory::SpawnCustom_ToVIPRoom(const std::string& customID) {
    const Ref<CustomerNode> customer = SpawnCustom(customID);
    if (customer)
        customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::WantVIPRoom);
    return customer;
}

std::vector<Ref<CustomerNode>> CustomerFactory::SpawnRandCusForAllNightEffect() {
    std::vector<Ref<CustomerNode>> extras;
    for (const Ref<Hall_PC_Site>& seat : HallPCController::Instance().GetUseablePCs()) {
        const Ref<CustomerNode> extra = SpawnCustom(GetRandArrival());
        if (!extra)
            continue;
        extra->GetNav().SetNavEnable(false);
        seat->PlaceUserOnPC(*extra);
        extras.push_back(extra);
    }
    return extras;
}

bool CustomerFactory::IsCustomerQueueFull(bool showMessage) const {
    const HallDecController& hall = HallDecController::Instance();
    const bool isFull = hall.GetCurrentBarCounterQueueCount() >= hall.GetBarCounterQueueCountMax();
    if (!isFull || !showMessage)
        return isFull;
    // Guests who wait at the PCs for the player keep their seats, and the line stays as it is until he serves
    // them: the message says so, or out in the street he would never learn why nobody more comes in.
    const bool isAnyoneWaitingToBeServed = std::ranges::any_of(
        HallCustoms_, [](const Ref<CustomerNode>& guest) { return guest && guest->Bubble().isGameBubble(); });
    TellPlayer(isAnyoneWaitingToBeServed ? "Msg_Publicity_QueueFull_Serve" : "Msg_Publicity_QueueFull");
    return isFull;
}

} // namespace quorin
