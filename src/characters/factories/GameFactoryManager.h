#pragma once

#include "core/base/Singleton.h"
#include "ui/tools/GameResources.h"

#include <memory>

namespace quorin {

class CustomerFactory;
class ExpatriatesFactory;
class GoodsFactory;
class RubbishFactory;
class StaffFactory;
class SubbranchFactory;

class IFactory {
public:
    virtual ~IFactory() = default;
    virtual void Init() = 0;
};

/// Holds the factories of the cafe. They exist from `Init` until `Clear`; asking for one outside that throws.
class GameFactoryManager : public Singleton<GameFactoryManager>, public IFactory, public GameResources {
public:
    GameFactoryManager();
    ~GameFactoryManager() override;

    /// Needs the tables and the saved records.
    void Init() override;
    void Clear();
    /// For destructors, which may run after `Clear`.
    static bool HasFactories();

    static quorin::GoodsFactory& GoodsFactory();
    static quorin::StaffFactory& StaffFactory();
    static quorin::CustomerFactory& CustomerFactory();
    static quorin::RubbishFactory& RubbishFactory();
    static ExpatriatesFactory& Expatriates();
    static quorin::SubbranchFactory& SubbranchFactory();

private:
    struct Factories;
    static Factories& Current();

    std::unique_ptr<Factories> m_Factories;
};

} // namespace quorin
