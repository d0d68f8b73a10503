/*
 * Works out, pays and resets the diamonds of a city's floors and rival stores. The reading methods
 * add up income from the saved start times without writing any record; the claiming ones take that
 * sum first, then move the start times, pay into the bag and save. Three stores of income meet
 * here: each floor's lastGetAwardTime, the city's held curCityStoreOfflineAward, and the rival
 * stores' amount with its own start time. Moving a start before its income is read would lose that
 * income, so the order of steps inside the claiming methods matters.
 */
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/SubbranchFormula.h"

#include <algorithm>
#include <cmath>

namespace quorin {

namespace {

// Used for a reward claim and for the double window alike, and the two stack: a full cycle of 100
// diamonds pays 400 when both apply.
constexpr int kDoubled = 2;

// Rounds down, so 12.9 diamonds pay 12, and clamps a result too large for 64 bits instead of
// overflowing.
std::int64_t FloorSingle(float value) {
    return SaturatingCast<std::int64_t>(std::floor(value));
}

// Saves none of the chain's records, so each claiming method also has to save the start times that
// it moved.
void PayDiamonds(std::int64_t amount) {
    GetGoodsAwardsOperation::PutInBag({DefaultGoods(GoodsIDs::kDiamond, amount)});
}

// Floor start times sit in the storefront award record; the held amount and offlineTime sit in the
// main one. A method that changes both kinds needs both saves, or a reload could pair a new start
// with an old held amount.
void SaveBoth() {
    Subbranch::SaveMainUserData();
    Subbranch::SaveStorenFrontAwardUserData();
}

/// Where a manned floor's cycle restarts after its income was taken out at `time`: the unfinished cycle goes
/// on. A start in the future belongs to work under way, and stays.
void KeepUnfinishedCycle(SubbranchStoreFrontAward& award, std::int64_t cycle, std::int64_t time) {
    // A cycle of 0 or less would break the remainder below, so such a floor keeps its start.
    if (cycle <= 0 || award.lastGetAwardTime > time)
        return;
    // With a cycle of 10, a start at 100 and a time of 137, the remainder is 7 and the new start
    // is 130, so 7 seconds of the running cycle stay counted.
    award.lastGetAwardTime = time - (time - award.lastGetAwardTime) % cycle;
}

} // namespace

// Takes one of two paths: before a cycle is over it pays the finished share, after that one full
// cycle's income. A refusal returns before any start time is changed, so the time already passed
// still counts at the next try.
bool SubbranchPlaceAwardUtility::ClaimAward(City city, int index, bool rewardClaim,
                                            std::int64_t claimTimeStamps) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    // The end stamp itself still lies inside the window. A missing city record just means no
    // doubling; it does not refuse the claim.
    const bool inWindow = record && record->doubleAwardEndTimeStamps >= claimTimeStamps;
    const auto* floorRecord = Subbranch::GetCityStorefrontUserData(city, index);
    const auto* floor = Subbranch::GetCityStorefrontConfig(city, index);
    // The award record is only asked for once the floor is known to have a record of its own.
    SubbranchStoreFrontAward* award =
        floorRecord ? Subbranch::GetStoreFrontAwardUserData(city, index) : nullptr;
    if (!floorRecord || !award || !floor)
        return false;
    const std::int64_t perCycle = SubbranchFormula::GetPerAwardWithBuff(city, index);
    // Only exactly 0 is logged here; a negative income gets past this test and is refused further
    // down without a message.
    if (perCycle == 0) {
        LLog::w("分店", "存档储存的放置收益上限为0，无法领取收益");
        return false;
    }
    const std::int64_t cycle = SubbranchFormula::GetSecondDelay(*floor, floorRecord->level);
    const std::int64_t elapsed = claimTimeStamps - award->lastGetAwardTime;
    // Work under way: the floor has not started producing.
    if (elapsed < 0)
        return false;

    // Elapsed time is at least 0 here, so entering this branch means that the cycle is positive
    // and the division cannot be by zero. Halfway through a cycle worth 50, the share is 25, or 50
    // with a reward claim.
    if (elapsed < cycle) {
        const float share =
            static_cast<float>(elapsed) / static_cast<float>(cycle) * static_cast<float>(perCycle);
        std::int64_t part = FloorSingle(share);
        // Too little for a whole diamond: the start stays put, so the share keeps growing until it
        // is worth paying.
        if (part < 1)
            return false;
        if (rewardClaim)
            part = SaturatingMultiply(part, kDoubled);
        PayDiamonds(part);
        // The paid share uses up all the time so far, so the next cycle starts from nothing,
        // manned or not.
        award->lastGetAwardTime = claimTimeStamps;
        Subbranch::SaveStorenFrontAwardUserData();
        return true;
    }

    if (perCycle < 1)
        return false;
    // A cycle of 0 or less counts as no finished cycle, which makes the amount 0 and ends in the
    // refusal below.
    const std::int64_t cycles = cycle > 0 ? elapsed / cycle : 0;
    // A floor holds at most one cycle's income.
    std::int64_t amount = std::min(SaturatingMultiply(perCycle, cycles), perCycle);
    // Both doublings come after the one-cycle cap, so they raise the payout above it.
    if (rewardClaim)
        amount = SaturatingMultiply(amount, kDoubled);
    if (inWindow)
        amount = SaturatingMultiply(amount, kDoubled);
    if (amount < 1)
        return false;
    PayDiamonds(amount);
    const bool manned = !Subbranch::GetUsingPlacingShopManager(city, index).IsNull;
    // A manned floor keeps the time beyond its last whole cycle: 25 seconds at a cycle of 10 leave
    // a start 5 seconds before the claim. An unmanned floor starts afresh at the claim.
    award->lastGetAwardTime = manned ? claimTimeStamps - (elapsed - cycles * cycle) : claimTimeStamps;
    Subbranch::SaveStorenFrontAwardUserData();
    return true;
}

bool SubbranchPlaceAwardUtility::GetIfAllowPopPlaceAward(City city) {
    const auto now = Subbranch::Now();
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    // Without a known current time the answer is no. The comparison is strict: with a setting of
    // 60 and a time of 1000, leaving at 939 qualifies and leaving at 940 does not.
    return now && record && record->offlineTime < *now - Subbranch::Setting().OfflineAwardSecond;
}

// The cap belongs to the city, not to a floor: the rates of its manned floors are summed first. At
// 0.5 diamonds a second in all it is 21600, and with no manned floor it is 0. Doubling does not
// raise it.
std::int64_t SubbranchPlaceAwardUtility::GetOfflineFloorAwardLimit(City city) {
    float perSecond = 0;
    for (int floor = 0; floor < kFlagshipFloors; ++floor) {
        if (Subbranch::GetCityStorefrontUserData(city, floor) &&
            !Subbranch::GetUsingPlacingShopManager(city, floor).IsNull)
            perSecond += SubbranchFormula::GetPerSecOfflineAwardWithBuff(city, floor);
    }
    return FloorSingle(static_cast<float>(kOfflineCapSeconds) * perSecond);
}

// Skips floors without a record, without a manager or without an award record. The visitor gets
// the saved award itself and may change it; saving is left to the caller.
void SubbranchPlaceAwardUtility::ForEachMannedFloor(
    City city, const std::function<void(int, SubbranchStoreFrontAward&)>& visit) {
    for (int floor = 0; floor < kFlagshipFloors; ++floor) {
        if (!Subbranch::GetCityStorefrontUserData(city, floor) ||
            Subbranch::GetUsingPlacingShopManager(city, floor).IsNull)
            continue;
        if (SubbranchStoreFrontAward* award = Subbranch::GetStoreFrontAwardUserData(city, floor))
            visit(floor, *award);
    }
}

std::int64_t SubbranchPlaceAwardUtility::FloorOfflineAward(City city, int floor, std::int64_t from,
                                                           std::int64_t to,
                                                           const SubbranchUserData_City& record) {
    // Counts from the later of leaving the city and the floor's last payout, so time before either
    // is not paid as offline income.
    const std::int64_t start = std::max(record.offlineTime, from);
    // Never below 0: a floor whose work ends in the future has made nothing yet.
    const std::int64_t span = std::max<std::int64_t>(0, SaturatingSubtract(to, start));
    // Splits the span at the end of the double window. With a start of 120, an end of 220, a
    // window until 160 and 0.5 diamonds a second, 40 seconds pay double and 60 pay once: 40 + 30 =
    // 70. A window that ended before the start gives 0 doubled seconds, not a negative number.
    const std::int64_t doubled =
        std::max<std::int64_t>(0, std::min(SaturatingSubtract(record.doubleAwardEndTimeStamps, start), span));
    const float perSecond = SubbranchFormula::GetPerSecOfflineAwardWithBuff(city, floor);
    const float inWindow = perSecond * static_cast<float>(doubled) * static_cast<float>(kDoubled);
    const float outside = perSecond * static_cast<float>(span - doubled);
    // The two parts are rounded down separately, so the sum can be one diamond less than rounding
    // their total.
    return SaturatingAdd(FloorSingle(inWindow), FloorSingle(outside));
}

std::int64_t SubbranchPlaceAwardUtility::GetCityFloorOfflineAward(City city, std::int64_t targetTime) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    std::int64_t sum = 0;
    ForEachMannedFloor(city, [&](int floor, SubbranchStoreFrontAward& award) {
        sum = SaturatingAdd(sum, FloorOfflineAward(city, floor, award.lastGetAwardTime, targetTime, *record));
    });
    // The cap applies to the floors' sum, so one floor may earn more than its own share of it
    // while others earn less.
    return std::min(sum, GetOfflineFloorAwardLimit(city));
}

std::int64_t SubbranchPlaceAwardUtility::GetTotalOfflineAwardAmount(City city, std::int64_t targetTime) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    const std::int64_t floors =
        SaturatingAdd(GetCityFloorOfflineAward(city, targetTime), record->curCityStoreOfflineAward);
    // The cap is applied again because the held amount has joined the floors: with a cap of 21600,
    // floors of 20000 and 5000 held give 21600. The rival stores' diamonds are added afterwards
    // and stay outside the cap.
    return SaturatingAdd(std::min(floors, GetOfflineFloorAwardLimit(city)),
                         SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(city, targetTime));
}

bool SubbranchPlaceAwardUtility::CheckCityOfflineAwardCanGet(City city, std::int64_t targetTime) {
    if (targetTime == 0) {
        const auto now = Subbranch::Now();
        if (!now)
            return false;
        targetTime = *now;
    }
    // There must be something to pay and the player must have been away long enough; either one
    // missing gives false.
    return GetTotalOfflineAwardAmount(city, targetTime) > 0 && GetIfAllowPopPlaceAward(city);
}

std::int64_t SubbranchPlaceAwardUtility::GetTotalOfflineAwardTipViewAmountAndReset(City city,
                                                                                   std::int64_t targetTime) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    // Both amounts are read before the reset below, which moves the floors' starts and sets the
    // held amount to 0.
    const std::int64_t floors = GetCityFloorOfflineAward(city, targetTime);
    const std::int64_t held = record->curCityStoreOfflineAward;
    SetCityOfflineAwardAllFloorInfo(city, targetTime);
    // Puts back what the reset cleared, now with the floors' income in it: 300 from the floors and
    // 200 held become 500, if the cap allows.
    record->curCityStoreOfflineAward = std::min(SaturatingAdd(floors, held), GetOfflineFloorAwardLimit(city));
    // The reset has already saved the held amount as 0, so the main record must be saved again
    // with the real one.
    Subbranch::SaveMainUserData();
    return SaturatingAdd(record->curCityStoreOfflineAward,
                         SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(city, targetTime));
}

std::int64_t SubbranchPlaceAwardUtility::TakeOfflineAwardKeepingCycles(City city,
                                                                       std::int64_t claimTimeStamps,
                                                                       const SubbranchUserData_City& record) {
    std::int64_t sum = 0;
    ForEachMannedFloor(city, [&](int floor, SubbranchStoreFrontAward& award) {
        // The income is measured before KeepUnfinishedCycle moves the start that it is measured
        // from.
        sum = SaturatingAdd(sum,
                            FloorOfflineAward(city, floor, award.lastGetAwardTime, claimTimeStamps, record));
        const auto* config = Subbranch::GetCityStorefrontConfig(city, floor);
        const auto* floorRecord = Subbranch::GetCityStorefrontUserData(city, floor);
        // Without a config or floor record there is no cycle length, so the floor's start is left
        // alone.
        if (config && floorRecord)
            KeepUnfinishedCycle(award, SubbranchFormula::GetSecondDelay(*config, floorRecord->level),
                                claimTimeStamps);
    });
    return sum;
}

std::int64_t SubbranchPlaceAwardUtility::GetCityOfflineAwardAllFloorAndReset(City city,
                                                                             std::int64_t claimTimeStamps) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    const std::int64_t sum = TakeOfflineAwardKeepingCycles(city, claimTimeStamps, *record);
    // Only the stored amount is capped; the returned sum is the floors' income before the cap.
    record->curCityStoreOfflineAward =
        std::min(SaturatingAdd(sum, record->curCityStoreOfflineAward), GetOfflineFloorAwardLimit(city));
    SaveBoth();
    return sum;
}

// Pays nothing and drops whatever was owed, so callers must read the floors' income and the held
// amount beforehand.
void SubbranchPlaceAwardUtility::SetCityOfflineAwardAllFloorInfo(City city, std::int64_t claimTimeStamps) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return;
    ForEachMannedFloor(city, [&](int, SubbranchStoreFrontAward& award) {
        if (award.lastGetAwardTime <= claimTimeStamps)
            award.lastGetAwardTime = claimTimeStamps;
    });
    record->curCityStoreOfflineAward = 0;
    SaveBoth();
}

bool SubbranchPlaceAwardUtility::ClaimCityOfflineAwardAllFloor(City city, std::int64_t claimTimeStamps) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return false;
    const std::int64_t sum = TakeOfflineAwardKeepingCycles(city, claimTimeStamps, *record);
    const std::int64_t amount =
        std::min(GetOfflineFloorAwardLimit(city), SaturatingAdd(sum, record->curCityStoreOfflineAward));
    record->curCityStoreOfflineAward = 0;
    PayDiamonds(amount);
    // Saved even when the amount turns out to be 0, because the floors' starts may have moved all
    // the same.
    SaveBoth();
    if (amount <= 0)
        return false;
    TellPlayer(Format(ToLanguage("UI_MessageAddDaimond_Format1"), ToBigNumStr(amount)));
    return true;
}

std::int64_t SubbranchPlaceAwardUtility::WordMapClaimTotalAward(City city, bool rewardClaim,
                                                                std::int64_t targetTime) {
    // Read first, since both resets below change the records that this total is computed from.
    std::int64_t amount = GetTotalOfflineAwardAmount(city, targetTime);
    SetCityOfflineAwardAllFloorInfo(city, targetTime);
    SetEnemyStoreAwardInfo(city, targetTime);
    // Doubles the total after the cap and on top of any double window: a capped 21600 pays 43200.
    if (rewardClaim)
        amount = SaturatingMultiply(amount, kDoubled);
    PayDiamonds(amount);
    // SetEnemyStoreAwardInfo does not save, so its change to the rival stores' fields is written
    // here.
    Subbranch::SaveMainUserData();
    return amount;
}

std::int64_t SubbranchPlaceAwardUtility::ClaimEnemyPartStoreAward(City city, std::int64_t targetTime,
                                                                  bool isDouble) {
    std::int64_t amount = SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(city, targetTime);
    if (amount <= 0) {
        TellPlayer("暂无分店收益");
        return 0;
    }
    // The reset asks for the same amount again, so it has to run while that is still above 0,
    // which the check above has ensured.
    SetEnemyStoreAwardInfo(city, targetTime);
    if (isDouble)
        amount = SaturatingMultiply(amount, kDoubled);
    PayDiamonds(amount);
    TellPlayer(Format(ToLanguage("Msg_StoreClaimPlaceAwardSingle_Format1"), ToBigNumStr(amount)));
    Subbranch::SaveMainUserData();
    return amount;
}

void SubbranchPlaceAwardUtility::SetEnemyStoreAwardInfo(City city, std::int64_t targetTime) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return;
    // With nothing to collect, the start time and the stored amount both stay as they are.
    if (SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(city, targetTime) <= 0) {
        LLog::i("分店", "当前时间点没有奖励可领取");
        return;
    }
    record->lastGetEnemysAwardTime = targetTime;
    record->curEnemyStoreAward = 0;
}

void SubbranchPlaceAwardUtility::UpdateAllEnemyStoreBenifet(std::int64_t targetTime) {
    SubbranchUserData& chain = GameDataManager::SubbranchUserData();
    for (int position = 0; position < std::ssize(chain.cities); ++position) {
        const auto city = static_cast<City>(position);
        const SubbranchCfg* row = Subbranch::GetCityConfig(city);
        SubbranchUserData_City& record = chain.cities[position];
        std::int64_t rate = 0;
        // Stops at the shorter of the configured and the saved store lists. A city without a
        // config row runs no step and ends with a rate of 0.
        for (int store = 0;
             row && store < std::ssize(row->EnemyCfgs) && store < std::ssize(record.beatEnemys); ++store) {
            if (record.beatEnemys[store].hasBuy)
                rate = SaturatingAdd(rate, row->EnemyCfgs[store].BenefitDiamond);
        }
        // The amount must be settled before the start time and the rate are replaced, so that it
        // rests on the old values. Bought stores giving 3 and 5 then leave a new rate of 8.
        record.curEnemyStoreAward = SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(city, targetTime);
        record.lastGetEnemysAwardTime = targetTime;
        record.curEnemyStoreAwardPerSec = rate;
    }
    Subbranch::SaveMainUserData();
}

void SubbranchPlaceAwardUtility::RecordOffline() {
    const SubbranchSession& session = Subbranch::Session();
    if (session.flagshipIsOpen && session.currentCity)
        RecordOffline(*session.currentCity);
}

void SubbranchPlaceAwardUtility::RecordOffline(City city) {
    const auto now = Subbranch::Now();
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!now || !record)
        return;
    // FloorOfflineAward counts no income from before this stamp, so calling this again later
    // shortens the span still to be paid. If the current time is unknown, the old stamp stays.
    record->offlineTime = *now;
    Subbranch::SaveMainUserData();
}

} // namespace quorin
