/*
 * Creates the factories as one set and hands out references to them. The getters share one check,
 * which throws before Init and after Clear. Clear destroys the whole set, so a reference must not
 * be kept beyond it.
 */
#include "characters/factories/GameFactoryManager.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/factories/RubbishFactory.h"
#include "characters/factories/StaffFactory.h"
#include "characters/factories/SubbranchFactory.h"

#include <stdexcept>

namespace quorin {

// Defined here so that the header needs only forward declarations. The getters named after their
// types hide those types inside the class, hence the quorin:: prefix; ExpatriatesFactory has no
// such clash.
struct GameFactoryManager::Factories {
    quorin::GoodsFactory goods;
    quorin::StaffFactory staff;
    quorin::CustomerFactory customers;
    quorin::RubbishFactory rubbish;
    ExpatriatesFactory expatriates;
    quorin::SubbranchFactory subbranch;
};

GameFactoryManager::GameFactoryManager() = default;
// Defaulted here, where Factories is complete, because unique_ptr cannot delete an incomplete
// type.
GameFactoryManager::~GameFactoryManager() = default;

void GameFactoryManager::Init() {
    // The pointer is set only after the whole set is built, so on a first Init a factory's
    // constructor cannot reach another factory through the getters.
    m_Factories = std::make_unique<Factories>();
}

void GameFactoryManager::Clear() {
    m_Factories.reset();
}

bool GameFactoryManager::HasFactories() {
    // Accepts that there may be no manager, and answers false then instead of throwing as Current
    // does.
    const GameFactoryManager* manager = App::Find<GameFactoryManager>();
    return manager && manager->m_Factories;
}

GameFactoryManager::Factories& GameFactoryManager::Current() {
    if (!HasFactories())
        throw std::logic_error("the factories do not exist until the game is initialised");
    return *Instance().m_Factories;
}

GoodsFactory& GameFactoryManager::GoodsFactory() {
    return Current().goods;
}

StaffFactory& GameFactoryManager::StaffFactory() {
    return Current().staff;
}

CustomerFactory& GameFactoryManager::CustomerFactory() {
    return Current().customers;
}

RubbishFactory& GameFactoryManager::RubbishFactory() {
    return Current().rubbish;
}

ExpatriatesFactory& GameFactoryManager::Expatriates() {
    return Current().expatriates;
}

SubbranchFactory& GameFactoryManager::SubbranchFactory() {
    return Current().subbranch;
}

} // namespace quorin
