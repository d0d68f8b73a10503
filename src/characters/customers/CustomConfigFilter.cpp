/*
 * Moves customer kinds from the locked list to the unlocked one as their conditions are met, and
 * filters the unlocked by today's visits. Both getters check first, so their answers are up to
 * date.
 */
#include "characters/customers/CustomConfigFilter.h"

#include "config/people/CustomerCfgs.h"
#include "economy/rules/ConditionHelper.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/people/CustomerUserData.h"

namespace quorin {

namespace {

/// The flag reaches the file with the record's next save.
bool TryUnlock(const CustomerCfg& row) {
    CustomerUserDataArgs* saved = GameDataManager::CustomerUserData().GetOrNewCustomer(row.ID);
    // Asked only until it is met once; the saved flag then holds even if the condition fails
    // later.
    if (saved && !saved->IsUnlock)
        saved->IsUnlock = ConditionHelper::IsMeetCondition(row.Come);
    return saved && saved->IsUnlock;
}

} // namespace

void CustomConfigFilter::CheckUnlock() {
    // The exchange empties m_Locked first, so the loop can refill it without touching what it
    // walks.
    for (const CustomerCfg* row : std::exchange(m_Locked, {}))
        (TryUnlock(*row) ? m_Unlocked : m_Locked).push_back(row);
}

CustomConfigFilter::Rows CustomConfigFilter::GetUnlock_ListCopy() {
    CheckUnlock();
    return m_Unlocked;
}

CustomConfigFilter::Rows CustomConfigFilter::GetSpCusRandList() {
    auto& visitsToday = GameDataManager::DailyUserData().DailySpecialCustomer_.dailySpCusInfo;
    Rows rows = GetUnlock_ListCopy();
    std::erase_if(rows, [&](const CustomerCfg* row) {
        DailySpecialCustomerArgs& visits = visitsToday[row->ID];
        visits.ID = row->ID;
        // With a limit of 2, a kind with 2 visits today drops out.
        return visits.ComeTimes >= row->DailyComeTimesLimit;
    });
    return rows;
}

} // namespace quorin
