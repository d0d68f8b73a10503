/*
 * Holds one city's offline income as a list of entries and pays them once or doubled. Start makes
 * the first entry, and AddOfflineAwardInfo adds what has accrued since. NormalClaim then pays
 * everything, or BeginDoubledClaim parks the entries until the advert ends in CompleteDoubledClaim
 * or CancelDoubledClaim. The diamonds go into the bag through the callback set in the constructor.
 * After a payment the rival stores are settled, the city's held amount is lowered and the record
 * is saved.
 */
#include "subbranch/rules/SubbranchOfflineClaim.h"

#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"

#include <algorithm>
#include <limits>

namespace quorin {

namespace {

std::int64_t SumOf(const std::vector<OfflineGetModel>& entries) {
    std::int64_t sum = 0;
    for (const OfflineGetModel& entry : entries)
        sum = SaturatingAdd(sum, entry.awardAmount);
    return sum;
}

} // namespace

// The callback gets one entry and how many times to pay it, and the product saturates instead of
// overflowing.
SubbranchOfflineClaim::SubbranchOfflineClaim()
    : m_Claim([](const OfflineGetModel& entry, int times) {
          GetGoodsAwardsOperation::PutInBag(
              {DefaultGoods(GoodsIDs::kDiamond, SaturatingMultiply(entry.awardAmount, times))});
      }) {}

void SubbranchOfflineClaim::Start(City city, std::int64_t targetTime, std::int64_t award) {
    m_City = city;
    // Entries left from an earlier offer must go first, or they would be paid under the new city.
    m_Claim.Clear();
    m_Claim.Offer({.awardAmount = award, .targetTime = targetTime, .needShowOfflineView = true});
}

std::int64_t SubbranchOfflineClaim::AllEntries() const {
    // Parked entries count too. Their income is still in the city's record while the advert plays,
    // so leaving them out would offer it a second time.
    return SaturatingAdd(SumOf(m_Claim.Open()), SumOf(m_Claim.Parked()));
}

void SubbranchOfflineClaim::AddOfflineAwardInfo(std::int64_t targetTime) {
    // Either call has to run before the record is read below, because the new entry is worked out
    // from the record and not from what the call returns.
    const bool allowed = SubbranchPlaceAwardUtility::GetIfAllowPopPlaceAward(m_City);
    if (allowed)
        SubbranchPlaceAwardUtility::GetTotalOfflineAwardTipViewAmountAndReset(m_City, targetTime);
    else
        SubbranchPlaceAwardUtility::GetCityOfflineAwardAllFloorAndReset(m_City, targetTime);
    // The held amount and the rival stores' share are in the earlier entries already: only the rest is new.
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City);
    const std::int64_t owed =
        record ? SaturatingAdd(record->curCityStoreOfflineAward,
                               SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(m_City, targetTime))
               : 0;
    // With 500 held, 100 from the rival stores and 450 already in entries, the new entry is 150.
    // If the entries exceed what is owed, it is 0 and is not shown.
    const std::int64_t amount = std::max<std::int64_t>(0, owed - AllEntries());
    m_Claim.Offer(
        {.awardAmount = amount, .targetTime = targetTime, .needShowOfflineView = amount > 0 && allowed});
}

std::int64_t SubbranchOfflineClaim::Sum() const {
    // Leaves parked entries out, so this drops while an advert is playing.
    return SumOf(m_Claim.Open());
}

// Settles the rival stores once, at the latest time among the entries. An empty list, or entries
// without a time, leaves them alone.
void SubbranchOfflineClaim::EmptyRivalStoresUpTo(const std::vector<OfflineGetModel>& entries) {
    std::int64_t latest = 0;
    for (const OfflineGetModel& entry : entries)
        latest = std::max(latest, entry.targetTime);
    if (latest > 0)
        SubbranchPlaceAwardUtility::SetEnemyStoreAwardInfo(m_City, latest);
}

// The two amounts differ after an advert: `credit` is what the player is told he got, `taken` is
// what leaves the city's record.
void SubbranchOfflineClaim::AfterPaying(std::int64_t credit, std::int64_t taken) {
    TellPlayer(Format(ToLanguage("Msg_StoreClaimPlaceAwardSingle_Format1"), ToBigNumStr(credit)));
    if (SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City))
        record->curCityStoreOfflineAward =
            std::max<std::int64_t>(0, record->curCityStoreOfflineAward - taken);
    Subbranch::SaveMainUserData();
}

std::int64_t SubbranchOfflineClaim::NormalClaim() {
    if (m_Claim.IsEmpty())
        return 0;
    const std::vector<OfflineGetModel> paid = m_Claim.Claim();
    const std::int64_t sum = SumOf(paid);
    EmptyRivalStoresUpTo(paid);
    // Everything offered is paid: nothing of the city's is left held.
    AfterPaying(sum, std::numeric_limits<std::int64_t>::max());
    return sum;
}

std::int64_t SubbranchOfflineClaim::CompleteDoubledClaim() {
    const auto paid = m_Claim.Complete();
    const std::int64_t once = SumOf(paid.once);
    const std::int64_t parked = SumOf(paid.twice);
    EmptyRivalStoresUpTo(paid.twice);
    // With 300 parked and 50 come in meanwhile, the player gets 650. Only 350 leaves the record,
    // since the doubled part was never held there.
    const std::int64_t credit = SaturatingAdd(SaturatingMultiply(parked, 2), once);
    AfterPaying(credit, SaturatingAdd(parked, once));
    return credit;
}

} // namespace quorin
