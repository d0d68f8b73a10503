#include "subbranch/rules/SubbranchOfflineClaim.h"

#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"

#include <algorithm>

namespace quorin {

namespace {

std::int64_t SumOf(const std::vector<OfflineGetModel>& entries) {
    std::int64_t sum = 0;
    for (const OfflineGetModel& entry : entries)
        sum = SaturatingAdd(sum, entry.awardAmount);
    return sum;
}

} // namespace

void SubbranchOfflineClaim::Start(City city, std::int64_t targetTime, std::int64_t award) {
    m_City = city;
    offLineGetModelL = {{.awardAmount = award, .targetTime = targetTime, .needShowOfflineView = true}};
    adWaitGetModelL.clear();
}

std::int64_t SubbranchOfflineClaim::AllEntries() const {
    return SaturatingAdd(SumOf(offLineGetModelL), SumOf(adWaitGetModelL));
}

void SubbranchOfflineClaim::AddOfflineAwardInfo(std::int64_t targetTime) {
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
    const std::int64_t amount = std::max<std::int64_t>(0, owed - AllEntries());
    offLineGetModelL.push_back(
        {.awardAmount = amount, .targetTime = targetTime, .needShowOfflineView = amount > 0 && allowed});
}

std::int64_t SubbranchOfflineClaim::Sum() const {
    return SumOf(offLineGetModelL);
}

void SubbranchOfflineClaim::EmptyRivalStoresUpTo(const std::vector<OfflineGetModel>& entries) {
    std::int64_t latest = 0;
    for (const OfflineGetModel& entry : entries)
        latest = std::max(latest, entry.targetTime);
    if (latest > 0)
        SubbranchPlaceAwardUtility::SetEnemyStoreAwardInfo(m_City, latest);
}

std::int64_t SubbranchOfflineClaim::NormalClaim() {
    if (offLineGetModelL.empty())
        return 0;
    const std::int64_t sum = Sum();
    if (sum > 0)
        GoodsBagUtility::Diamond().Add(sum);
    EmptyRivalStoresUpTo(offLineGetModelL);
    TellPlayer(Format(ToLanguage("Msg_StoreClaimPlaceAwardSingle_Format1"), ToBigNumStr(sum)));
    offLineGetModelL.clear();
    if (SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City))
        record->curCityStoreOfflineAward = 0;
    Subbranch::SaveMainUserData();
    return sum;
}

void SubbranchOfflineClaim::BeginDoubledClaim() {
    adWaitGetModelL.insert(adWaitGetModelL.end(), offLineGetModelL.begin(), offLineGetModelL.end());
    offLineGetModelL.clear();
}

std::int64_t SubbranchOfflineClaim::CompleteDoubledClaim() {
    std::int64_t parked = SumOf(adWaitGetModelL);
    std::int64_t credit = SaturatingMultiply(parked, 2);
    std::vector<OfflineGetModel> kept;
    for (const OfflineGetModel& entry : offLineGetModelL) {
        if (entry.needShowOfflineView) {
            kept.push_back(entry);
            continue;
        }
        credit = SaturatingAdd(credit, entry.awardAmount);
        parked = SaturatingAdd(parked, entry.awardAmount);
    }
    offLineGetModelL = std::move(kept);
    if (credit > 0)
        GoodsBagUtility::Diamond().Add(credit);
    TellPlayer(Format(ToLanguage("Msg_StoreClaimPlaceAwardSingle_Format1"), ToBigNumStr(credit)));
    EmptyRivalStoresUpTo(adWaitGetModelL);
    adWaitGetModelL.clear();
    if (SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City))
        record->curCityStoreOfflineAward =
            std::max<std::int64_t>(0, record->curCityStoreOfflineAward - parked);
    Subbranch::SaveMainUserData();
    return credit;
}

void SubbranchOfflineClaim::CancelDoubledClaim() {
    offLineGetModelL.insert(offLineGetModelL.begin(), adWaitGetModelL.begin(), adWaitGetModelL.end());
    adWaitGetModelL.clear();
}

} // namespace quorin
