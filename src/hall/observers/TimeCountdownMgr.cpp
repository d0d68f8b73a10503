/*
 * Holds callbacks with a due time and runs those whose time has come, on a check that OnUpdate
 * makes about once a second between Init and Clear. Each check ends by storing the current end of
 * day, which later day-end registrations read back.
 */
#include "hall/observers/TimeCountdownMgr.h"

#include "core/text/Conversions.h"
#include "core/time/TrustedTime.h"
#include "engine/scene/FrameClock.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"

namespace quorin {

namespace {

constexpr const char* kDayEndKey = "GameTimeStamp";
constexpr float kCheckSeconds = 1;

} // namespace

void TimeCountdownMgr::Init() {
    isInit = true;
    // Lets the first frame after Init check at once.
    m_SecondsToCheck = 0;
}

void TimeCountdownMgr::Clear() {
    isInit = false;
    m_List.clear();
}

std::int64_t TimeCountdownMgr::lastGameTimeStamp() {
    return ToLong(GameDataManager::TempUserData().Get(kDayEndKey));
}

void TimeCountdownMgr::registerTimeCheck(std::int64_t timeStamp, Callback<> callBack) {
    m_List.push_back({timeStamp, std::move(callBack)});
}

void TimeCountdownMgr::register24TimeCheck(Callback<> callBack) {
    // The stored value is read now, not at the check. If it is already past, or 0, the callback
    // runs at the next check.
    registerTimeCheck(lastGameTimeStamp(), std::move(callBack));
}

void TimeCountdownMgr::OnUpdate() {
    if (!isInit)
        return;
    m_SecondsToCheck -= FrameClock::Instance().DeltaTime();
    if (m_SecondsToCheck > 0)
        return;
    m_SecondsToCheck = kCheckSeconds;
    CheckTime();
}

void TimeCountdownMgr::CheckTime() {
    const std::int64_t now = Tools::GetNowTimeStamp();
    const auto isDue = [now](const TimeCountdownMode& check) { return check.timeStamp <= now; };
    // A copy, since a callback may register another check.
    const std::vector<TimeCountdownMode> checks = m_List;
    // Erased before the callbacks run, so whatever they register stays in the list.
    std::erase_if(m_List, isDue);
    for (auto check = checks.rbegin(); check != checks.rend(); ++check) {
        if (isDue(*check))
            check->callBack();
    }
    // Stored last: callbacks still read the former day end.
    if (const std::int64_t dayEnd = Tools::GetNow24TimeStamp(true); dayEnd != lastGameTimeStamp())
        GameDataManager::TempUserData().Set(kDayEndKey, dayEnd);
}

} // namespace quorin
