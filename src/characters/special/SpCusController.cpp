/*
 * Searches the factory's special customers for the beggar and asks his role whether he is leaving.
 */
#include "characters/special/SpCusController.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"

namespace quorin {

namespace {

constexpr std::string_view kBeggarID = "special_cus_2004";

} // namespace

bool SpCusController::IsBegInScene() {
    // Checked before the factory is used, so the answer is simply no while there are none.
    if (!GameFactoryManager::HasFactories())
        return false;
    for (const Ref<SpecialCustomerNode>& visitor : GameFactoryManager::CustomerFactory().SpecialCustomers()) {
        if (!visitor || visitor->GetID() != kBeggarID)
            continue;
        // One whose role has not been made yet does not count as present. The first with a role
        // settles the answer.
        if (const auto role = visitor->GetRole())
            return !role->HasExit();
    }
    return false;
}

} // namespace quorin
