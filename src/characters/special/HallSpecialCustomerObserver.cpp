/*
 * Brings special customers into the hall, one visit at a time from three triggers: an overdue
 * visit at start, the passing of a game day, and a repeating countdown. All three end in
 * GenericSpCustomer, which checks the quota, picks a visitor, records the entry and spawns him.
 * Init starts the triggers and Clear ends them.
 */
#include "characters/special/HallSpecialCustomerObserver.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/special/SpecialCustomerNode.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "save/GameDataManager.h"
#include "save/models/DailySpecialCustomerModel.h"

namespace quorin {

namespace {

constexpr std::string_view kPCBreakerID = "special_cus_2007";
/// More broken PCs than this, and the PC breaker stays away.
constexpr int kMostDamagedPCsForBreaker = 6;

/// Unlike the roles' own test, a mini-game in the VIP room does not count as being away.
Routine IWaitForPlayerInHall() {
    // Returns at once if the hall is on show, and otherwise looks again every half second.
    constexpr float kCheckSeconds = 0.5f;
    while (!HallSceneNode::IsOnShow())
        co_await WaitSeconds(kCheckSeconds);
}

bool IsAdmissible(const std::string& id) {
    return id != kPCBreakerID || HallPCController::Instance().GetDamagedCount() <= kMostDamagedPCsForBreaker;
}

} // namespace

void HallSpecialCustomerObserver::Init() {
    const std::optional<int> overdue = DailySpecialCustomerModel::GetNextCustomerApearTimeRemain();
    // A remaining time of 0 or -30 starts this extra visit; 30, or no value at all, leaves the
    // next one to the loop and the day change.
    if (overdue && *overdue <= 0)
        m_Routines.push_back(GameLifecycle::Host().StartRoutine(IWaitForCreateSpCusByOffLineTime()));
    MEventCentre::AddListener(MEventType::OnInGameTimePassDay_NoArgs, this, [this] { GenericSpCustomer(); });
    m_Routines.push_back(GameLifecycle::Host().StartRoutine(ICreateCusLoop()));
}

void HallSpecialCustomerObserver::Clear() {
    // The listener and the routines all work on this object, so they have to end before it goes.
    MEventCentre::RemoveListener(this);
    for (const RoutineHandle& routine : m_Routines)
        routine.Stop();
    m_Routines.clear();
}

Routine HallSpecialCustomerObserver::IWaitForCreateSpCusByOffLineTime() {
    co_await IWaitForPlayerInHall();
    GenericSpCustomer();
}

Routine HallSpecialCustomerObserver::ICreateCusLoop() {
    constexpr float kBusySeconds = 0.1f;
    constexpr float kRestAfterArrival = 1;

    co_await IWaitForPlayerInHall();
    while (true) {
        const auto& range = GameDataManager::GameSetting().SpCusComePassSecondOnlineRange;
        // A list with one value makes both ends equal, so the wait is fixed. An empty list gives a
        // range from 0 to 0.
        const float low = range.size() > 0 ? static_cast<float>(ToLong(range[0])) : 0;
        const float high = range.size() > 1 ? static_cast<float>(ToLong(range[1])) : low;
        float remaining = RandomRange(low, high);
        // The clock stands still while the last one is still about, wherever the player is.
        while (remaining > 0) {
            // Time spent here is not taken off. If the day change brings a visitor with 20 seconds
            // left, those 20 still have to run after he has gone.
            if (m_CurrentCus) {
                co_await WaitSeconds(kBusySeconds);
                continue;
            }
            remaining -= FrameClock::kFixedStepSeconds;
            co_await WaitFixedStep();
        }
        // The countdown does not look at where the player is, so it may end while he is away. The
        // visit then waits for his return.
        co_await IWaitForPlayerInHall();
        GenericSpCustomer();
        co_await WaitSeconds(kRestAfterArrival);
    }
}

std::string HallSpecialCustomerObserver::ChooseVisitor() const {
    constexpr int kMaxDraws = 100;

    CustomConfigFilter& filter = GameFactoryManager::CustomerFactory().GetSpecialCustomerFilter();
    // Starting from the last visitor makes the loop draw at least once, and go on until somebody
    // else comes up. If he is the only choice, he is returned again after 100 draws.
    std::string candidate = m_LastSpCusID;
    for (int draw = 0; draw < kMaxDraws && candidate == m_LastSpCusID; ++draw) {
        const auto choices = filter.GetSpCusRandList();
        if (choices.empty())
            return {};
        const CustomerCfg* row = GetRandElement(choices);
        // A refused draw leaves the candidate as it was, so the loop tries again.
        if (IsAdmissible(row->ID))
            candidate = row->ID;
    }
    return candidate;
}

bool HallSpecialCustomerObserver::GenericSpCustomer() {
    if (DailySpecialCustomerModel::GetRemainTimes() < 1 || GameLifecycle::isTapTapCheck())
        return false;
    std::string id = ChooseVisitor();
    if (id.empty())
        return false;
    m_LastSpCusID = id;
    // Recorded before the spawn: if the entry is refused, nobody is created.
    if (!DailySpecialCustomerModel::RecordSpCusEnter())
        return false;
    const Ref<SpecialCustomerNode> visitor = GameFactoryManager::CustomerFactory().SpawnSpecialCustom(id);
    if (!visitor)
        return false;
    // From here on the countdown in ICreateCusLoop is held, whichever trigger brought him.
    m_CurrentCus = visitor;
    return true;
}

} // namespace quorin
