/*
 * Merges ordinary and special customers into one table, fills in default chat lines and answers
 * queries by kind or id. The flag set in Init is what later separates the two kinds in the list
 * queries.
 */
#include "config/people/CustomerCfgs.h"

#include "config/settings/GameSettings.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"

namespace quorin {

int CustomerCfg::GetPow() const {
    return ToInt(ComeWeight);
}

void CustomerCfgs::Init(std::vector<Row> customers, std::vector<Row> specialCustomers) {
    for (Row& special : specialCustomers) {
        // Has to be set before the merge, since afterwards nothing else records which source a row
        // came from.
        special.isSpecialCustomer = true;
        customers.push_back(std::move(special));
    }
    // The qualification is needed: this class's Init hides the inherited one, and its second
    // parameter has a default, so a plain Init call would recurse without end.
    BaseCfgs::Init(std::move(customers));
}

void CustomerCfgs::DoAfterConfigLoaded(std::vector<Row>& rows) {
    const GameSetting& setting = GameDataManager::GameSetting();
    for (Row& row : rows) {
        // Each of the three lists is replaced on its own, so a row can mix its own lines with
        // defaults.
        if (row.ChatIDsBarCounterWait.empty())
            row.ChatIDsBarCounterWait = setting.DefaultChatIDsBarCounterWait;
        if (row.ChatIDsWander.empty())
            row.ChatIDsWander = setting.DefaultChatIDsWander;
        if (row.ChatIDsPlaying.empty())
            row.ChatIDsPlaying = setting.DefaultChatIDsPlaying;
    }
}

bool CustomerCfgs::IsSpecialCustomer(std::string_view id) const {
    const Row* customer = FindConfig(id);
    // Decided by DetailedDes; an unknown id gives false.
    return customer && !customer->DetailedDes.empty();
}

std::vector<const CustomerCfg*> CustomerCfgs::GetSimpleCustomerCfgsList() const {
    return Where([](const Row& row) { return !row.isSpecialCustomer; });
}

std::vector<const CustomerCfg*> CustomerCfgs::GetSpecialCustomerCfgsList() const {
    return Where([](const Row& row) { return row.isSpecialCustomer; });
}

bool CustomerCfgs::IsNullTag(std::string_view id) const {
    const Row* customer = FindConfig(id);
    // Looks at the first tag entry only. An unknown id counts as having no tags and is logged too.
    if (customer && !customer->Tags.empty() && !customer->Tags.front().TagIDs.empty())
        return false;
    LLog::e("CusTags", Format("无法设置文本 ID={0} ", id));
    return true;
}

} // namespace quorin
