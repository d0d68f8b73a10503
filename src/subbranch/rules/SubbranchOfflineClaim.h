#pragma once

#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <vector>

namespace quorin {

/// One stretch of offline income offered by the claim popup.
struct OfflineGetModel {
    std::int64_t awardAmount = 0;
    /// Up to when it was counted.
    std::int64_t targetTime = 0;
    bool needShowOfflineView = false;
};

/// What the offline-claim popup offers a city, kept apart from the popup so that an advert that pays after
/// the popup closed still finds it. Each entry holds only what accrued since the entries before it.
class SubbranchOfflineClaim {
public:
    using City = SubbranchCity;

    /// A new offer, with what the flagship counted when it opened.
    void Start(City city, std::int64_t targetTime, std::int64_t award);
    /// The player came back while the popup was open: adds what accrued while he was away.
    void AddOfflineAwardInfo(std::int64_t targetTime);

    std::int64_t Sum() const;
    bool IsEmpty() const { return offLineGetModelL.empty() && adWaitGetModelL.empty(); }
    City GetCity() const { return m_City; }

    /// Pays the entries once. Gives what it paid.
    std::int64_t NormalClaim();
    /// Parks the entries while the advert plays.
    void BeginDoubledClaim();
    /// The advert paid: twice the parked entries, once what came in meanwhile. Gives the credit.
    std::int64_t CompleteDoubledClaim();
    /// The advert did not pay: the parked entries can be claimed again.
    void CancelDoubledClaim();

    std::vector<OfflineGetModel> offLineGetModelL;
    std::vector<OfflineGetModel> adWaitGetModelL;

private:
    std::int64_t AllEntries() const;
    void EmptyRivalStoresUpTo(const std::vector<OfflineGetModel>& entries);

    City m_City = City::ChengDu;
};

} // namespace quorin
