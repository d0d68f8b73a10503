/*
 * Records a customer kind's visit and, if SetCome accepts it, saves the record and opens the
 * introduction popup after a delay. SetCusCome starts the timer, whose callback is Announce.
 */
#include "characters/customers/CustomerController.h"

#include "core/base/ISetData.h"
#include "core/timers/TimerManager.h"
#include "save/GameDataManager.h"
#include "save/records/people/CustomerUserData.h"
#include "ui/popups/PopManager.h"

namespace quorin {

void CustomerController::SetCusCome(const std::string& id) {
    constexpr float kAnnounceDelay = 5;

    CustomerUserData& customers = GameDataManager::CustomerUserData();
    CustomerUserDataArgs* customer = customers.GetOrNewCustomer(id);
    if (!customer || !customer->SetCome())
        return;
    customers.SaveData();
    // The id is captured by value, since the caller's string may be gone when the timer fires.
    TimerManager::Instance().AddTimer("DelayShowCusPop" + id, kAnnounceDelay,
                                      {this, [this, id] { Announce(id); }});
}

void CustomerController::Announce(const std::string& id) {
    const ExcuteOnPopCreate<ISetData> introduce{this, [id](ISetData& pop) { pop.SetID(id); }};
    PopManager::Instance().Open(PopName::Pop_NewCusEnter, introduce);
}

} // namespace quorin
