/*
 * Makes customer records on request and stamps the first visit with the server's time.
 */
#include "save/records/people/CustomerUserData.h"

#include "config/people/CustomerCfgs.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

namespace quorin {

bool CustomerUserDataArgs::SetCome() {
    const auto now = GameDataManager::GetServerTimeStamp();
    // Without a server time nothing is noted, so a later visit can still count as the first.
    if (IsCome || !now)
        return false;
    IsCome = true;
    FirstGainTimeStamp = *now;
    return true;
}

CustomerUserDataArgs* CustomerUserData::GetOrNewCustomer(const std::string& id) {
    return GameDataManager::CustomerCfgs().FindConfig(id) ? &AdoptOrRegisterItem(Customers_, id) : nullptr;
}

std::vector<CustomerUserDataArgs*> CustomerUserData::GetList() {
    return ItemsOf(Customers_);
}

} // namespace quorin
