#pragma once

#include "subbranch/rules/Subbranch.h"

namespace quorin {

class ICondition;

/// How cities open: unlocked strictly in map order, then their flagship bought.
class SubbranchCityUnlock {
public:
    using City = SubbranchCity;

    /// Appends the city's record, if it is the next in map order. True if it did.
    static bool SetUnlockCity(City city);
    /// The first visit's grant: ChengDu, the starting stamina and diamonds and the hires before the first
    /// special one. Whichever screen the player enters first runs it, once.
    static void CheckDeafultUnlock();
    /// Unlocks each city whose predecessor has bought every rival store.
    static void CheckNewUnlockCity();
    static bool GetIfBeatAllEnemy(City city);
    static bool GetIfBuyAllEnemy(City city);

    enum class Purchase { Bought, ConditionUnmet, DiamondsShort, NotPossible };
    /// The first condition that is not met, or null.
    static const ICondition* FirstUnmetCondition(City city);
    /// Marks the flagship bought, from now on earning offline. False without trusted time or record.
    static bool PurchaseFlagShip(City city);
    /// Checks, marks the flagship bought, and only then takes the price.
    static Purchase PurchaseWithDiamonds(City city);
    /// The advert pays what is missing: the player gives every diamond he holds.
    static Purchase PurchaseByAds(City city);
    /// Whether the advert is offered: diamonds short of the price, but at least 80 % of it.
    static bool OffersAds(City city);
};

} // namespace quorin
