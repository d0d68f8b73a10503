/*
 * Brings special customers to the entrance and finds the behaviour that belongs to an id. A
 * visitor is named, listed and tied to his removal from the list before SetID gives him his
 * identity, so he is already among the special customers when that runs.
 */
#include "characters/base/HallCharacters.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/math/RandomPicks.h"
#include "engine/base/Format.h"
#include "ui/tools/ReflectTools.h"

#include <array>

namespace quorin {

Ref<SpecialCustomerNode> CustomerFactory::SpawnSpecialCustom(const std::string& spCustomID) {
    if (spCustomID.empty() || GameLifecycle::isTapTapCheck())
        return {};
    const Ref<Node> instance = SpawnAtEntrance("Agent_SpecialCustomer_AStar", "Customers");
    if (!instance)
        return {};
    // Named for what he is, so that a script can find him among the others.
    instance->SetName(spCustomID);

    const Ref<SpecialCustomerNode> visitor = instance->Get<SpecialCustomerNode>();
    SpecialCustomers_.push_back(visitor);
    // Takes him off the list when he is destroyed, whoever does it.
    visitor->onDestroy.Add(this, [this, visitor] { std::erase(SpecialCustomers_, visitor); });
    visitor->SetID(spCustomID);
    return visitor;
}

Ref<SpecialCustomerNode> CustomerFactory::SpawnStudent() {
    constexpr std::array<const char*, 2> kPupils{"special_cus_2010", "special_cus_2011"};
    // The index is 0 or 1, so either pupil may come.
    return SpawnSpecialCustom(kPupils[RandomIndex(kPupils.size())]);
}

std::shared_ptr<ISpecialCustomerBehaviour>
CustomerFactory::NewSpecialCustomBehaviour(const std::string& id) const {
    if (id.empty())
        return nullptr;
    std::shared_ptr<ISpecialCustomerBehaviour> found;
    // Makes one of each behaviour to ask its ID; those that do not match are released with the
    // loop's container.
    for (auto& role : ReflectTools::CreateInherit<ISpecialCustomerBehaviour>())
        if (role->ID() == id)
            found = std::move(role);
    return found;
}

} // namespace quorin
