#pragma once

#include "economy/operations/DoubledClaim.h"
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

    /// An entry that the popup showed is offered again rather than paid unseen.
    bool Shown() const { return needShowOfflineView; }
};

/// What the offline-claim popup offers a city, kept apart from the popup so that an advert that pays after
/// the popup closed still finds it. Each entry holds only what accrued since the entries before it. The
/// advert doubles what the popup showed when it began: what comes in meanwhile is paid once.
class SubbranchOfflineClaim {
public:
    using City = SubbranchCity;

    SubbranchOfflineClaim();

    /// A new offer, with what the flagship counted when it opened.
    void Start(City city, std::int64_t targetTime, std::int64_t award);
    /// The player came back while the popup was open: adds what accrued while he was away.
    void AddOfflineAwardInfo(std::int64_t targetTime);

    std::int64_t Sum() const;
    bool IsEmpty() const { return m_Claim.IsEmpty(); }
    City GetCity() const { return m_City; }

    /// Pays the entries once, those parked for an advert that did not pay among them. Gives what it paid.
    std::int64_t NormalClaim();
    /// Parks the entries while the advert plays.
    void BeginDoubledClaim() { m_Claim.Begin(); }
    /// The advert paid: twice the parked entries, once what came in meanwhile unseen. Gives the credit.
    std::int64_t CompleteDoubledClaim();
    /// The advert did not pay: the parked entries can be claimed again.
    void CancelDoubledClaim() { m_Claim.Cancel(); }

    /// The entries to claim, and those waiting for an advert.
    const std::vector<OfflineGetModel>& offLineGetModelL() const { return m_Claim.Open(); }
    const std::vector<OfflineGetModel>& adWaitGetModelL() const { return m_Claim.Parked(); }

private:
    std::int64_t AllEntries() const;
    void EmptyRivalStoresUpTo(const std::vector<OfflineGetModel>& entries);
    /// Tells the player, and takes what was paid out of the city's record.
    void AfterPaying(std::int64_t credit, std::int64_t taken);

    City m_City = City::ChengDu;
    DoubledClaim<OfflineGetModel> m_Claim;
};

} // namespace quorin
