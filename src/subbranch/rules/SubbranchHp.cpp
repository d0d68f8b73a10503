/*
 * Keeps the chain's stamina: what is held, when the next point is due and how many advert refills
 * are left today. The model is an adapter that gives the shared recovery base access to the saved
 * stamina record and the settings, and the static rules work through one shared instance of it.
 * Reading does not bring anything up to date: Recover has to run before Count or Info for due
 * points to show, and ResetDailyIfNeeded before the advert quota is asked for.
 */
#include "subbranch/rules/SubbranchHp.h"

#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/time/TrustedTime.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/time/TimeHelper.h"
#include "subbranch/rules/Subbranch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin {

namespace {

// Single-precision sums can end a hair under the limit; Info treats a gap this small as full.
constexpr float kTolerance = 0.000001f;

SubbranchHpControllerModel& Model() {
    return App::Get<SubbranchHpControllerModel>();
}

} // namespace

// Looks the record up on each call, so no reference or copy is kept that could go stale.
Subbranch_Hp& SubbranchHpControllerModel::Hp() {
    return GameDataManager::SubbranchUserData().hp;
}

float SubbranchHpControllerModel::GetRecoverCycle() const {
    return static_cast<float>(Subbranch::Setting().PowerRecoverTime);
}

float SubbranchHpControllerModel::GetRecoverMax() const {
    return static_cast<float>(Subbranch::Setting().PowerLimit);
}

float SubbranchHpControllerModel::GetStoreMax() const {
    return static_cast<float>(Subbranch::Setting().PowerMaxValue);
}

float SubbranchHpControllerModel::GetCurrentValue() const {
    return Hp().current;
}

// Changes memory only; the value reaches the save through SaveData.
void SubbranchHpControllerModel::SetCurrentValue(float value) {
    Hp().current = value;
}

std::int64_t SubbranchHpControllerModel::GetLastRecoverTimestamp() const {
    return Hp().lastRecoverTimestamp;
}

void SubbranchHpControllerModel::SetLastRecoverTimestamp(std::int64_t timestamp) {
    Hp().lastRecoverTimestamp = timestamp;
}

void SubbranchHpControllerModel::SaveData() {
    Subbranch::SaveMainUserData();
}

void SubbranchHp::Recover() {
    Model().UpdateInfo();
}

int SubbranchHp::Count() {
    // Part points are held but not shown: a stock of 4.9 counts as 4.
    return SaturatingCast<int>(std::floor(Model().GetCurrentValue()));
}

HpTimeRemainInfo SubbranchHp::Info() {
    const int limit = Subbranch::Setting().PowerLimit;
    HpTimeRemainInfo info{.cur = Count(), .max = limit};
    // Returns with the countdown still at its default of 0, before the time is needed, so a full
    // stock shows correctly even without trusted time.
    if (Model().GetCurrentValue() + kTolerance >= static_cast<float>(limit))
        return info;
    const auto now = Subbranch::Now();
    if (!now) {
        info.countdown = std::numeric_limits<int>::max();
        return info;
    }
    std::int64_t cycleStart = Model().GetLastRecoverTimestamp();
    // The full mark is no time: stamina spent from full begins its first point now, not after the end of
    // time.
    if (cycleStart == IUserDataRecoverPointByTime::kFullMark || cycleStart <= 0 || cycleStart > *now)
        cycleStart = *now;
    // With a cycle begun at 1000, 300 seconds per point and the time at 1120, the point is due at
    // 1300 and the countdown is 180.
    const std::int64_t due =
        SaturatingAdd(cycleStart, static_cast<std::int64_t>(Subbranch::Setting().PowerRecoverTime));
    // A point that is overdue because Recover has not run yet shows 0, not a negative time.
    info.countdown = SaturatingCast<int>(std::max<std::int64_t>(0, due - *now));
    return info;
}

bool SubbranchHp::Add(float value) {
    // A refused amount returns before the message and the save.
    if (!Model().AddCurrentValue(value))
        return false;
    TellPlayer(Format(ToLanguage("体力+{0}"), value));
    Model().SaveData();
    return true;
}

bool SubbranchHp::Release(float value) {
    if (!Model().ReleasePoint(value))
        return false;
    TellPlayer(Format(ToLanguage("体力-{0}"), value));
    return true;
}

void SubbranchHp::ResetDailyIfNeeded() {
    const auto now = Subbranch::Now();
    if (!now)
        return;
    Subbranch_Hp& hp = GameDataManager::SubbranchUserData().hp;
    // Compares calendar dates, not elapsed time: two minutes across midnight start a new count,
    // while most of a day within one date does not.
    if (TimeHelper::ConvertIntDatetime(*now).Date() ==
        TimeHelper::ConvertIntDatetime(hp.lastResetGetHPTimeTimestamp).Date())
        return;
    hp.lastResetGetHPTimeTimestamp = *now;
    hp.getHPTime = 0;
    Subbranch::SaveMainUserData();
}

int SubbranchHp::RemainGetHPTime() {
    // Can fall below 0 if the table's daily number is lowered after refills were used, which is
    // why CanRefillByAd tests for 0 or less.
    return Subbranch::Setting().DailyPowerTimes - GameDataManager::SubbranchUserData().hp.getHPTime;
}

SubbranchHp::AdRefill SubbranchHp::CanRefillByAd() {
    // The quota is tested first, so a player who is full and has none left gets NoneLeftToday.
    if (RemainGetHPTime() <= 0)
        return AdRefill::NoneLeftToday;
    if (Model().GetCurrentValue() >= static_cast<float>(Subbranch::Setting().PowerLimit))
        return AdRefill::Full;
    return AdRefill::Allowed;
}

// Does not check the quota or the limit itself; CanRefillByAd is the test to make before the
// advert.
int SubbranchHp::RefillByAd() {
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    const float held = Model().GetCurrentValue();
    float amount = static_cast<float>(setting.PowerAddPerTimes);
    // Cuts the refill to the room left. With a store maximum of 100, a refill of 20 and 90.5 held,
    // 9.5 fits and 9 whole points are paid.
    if (held + amount > static_cast<float>(setting.PowerMaxValue))
        amount = static_cast<float>(setting.PowerMaxValue) - held;
    // The refill is counted even if no whole point fits.
    ++GameDataManager::SubbranchUserData().hp.getHPTime;
    const int whole = SaturatingCast<int>(std::floor(amount));
    if (whole > 0)
        Add(static_cast<float>(whole));
    // Needed although Add saves: when nothing was added, this is what stores the raised count.
    Subbranch::SaveMainUserData();
    return whole;
}

} // namespace quorin
