#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/special/SpecialCustomerNode.h"
#include "playtest/PlayFailure.h"

namespace quorin {
namespace {

const Verb kSpecial("special ID", "Sends that special customer in now, outside today's count of visits.",
                    [](GameDriver&, const Arguments& arguments) {
                        const std::string& id = arguments.Word(0);
                        if (!GameFactoryManager::CustomerFactory().SpawnSpecialCustom(id))
                            throw PlayFailure("no special customer " + id + " can come in now");
                    });

} // namespace
} // namespace quorin
