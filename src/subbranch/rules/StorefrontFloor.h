#pragma once

#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// The life of one flagship floor, without its screen: unlocked by reputation from the bottom up, built in a
/// style, producing, levelled up. Each command checks, acts and saves; a refusal names its message id.
class StorefrontFloor {
public:
    using City = SubbranchCity;
    /// A floor that asks for this many rival stores stays shut.
    static constexpr int kEnemyStoreBarrier = 1000000;

    StorefrontFloor(City city, int index) : m_City(city), m_Index(index) {}

    /// Unlocks the floor if the reputation suffices. Gives the refusal's text id, or none once unlocked.
    std::optional<std::string> TryUnlock();
    /// For floor 0, or when the floor below is built. Gives the refusal's text, already formatted.
    std::optional<std::string> CanStartBuild() const;
    /// Builds in a style; production begins when the work is done. False without trusted time.
    bool BuildStore(const std::string& storeID, int buildTime);
    /// The same for a price in diamonds, charged once the work has started. False, charging nothing, when
    /// the diamonds are short or the building is refused.
    bool PurchaseStore(const std::string& storeID, int buildTime, std::int64_t price);
    /// The refusal of a level-up, if any: its cap, its gate, its price.
    std::optional<std::string> CanLevelUp() const;
    /// Pays what is waiting, charges, and starts the work. False, charging nothing, when refused.
    bool LevelUp();
    /// The advert ends the work under way at once.
    void ClearBuildCD();

    std::int64_t LevelUpPrice() const;
    /// Seconds of work left at `now`; 0 when none is under way.
    std::int64_t BuildLeft(std::int64_t now) const;

    /// At most one floor moves per opening: a built top floor down onto the highest unbuilt floor below it,
    /// leaving its manager unplaced.
    static void CompactFloors(City city);

private:
    class LevelUpPurchase;
    class StorePurchase;

    /// The level itself, unchecked and free: what the purchase grants.
    bool StartLevelUp();

    City m_City;
    int m_Index;
};

} // namespace quorin
