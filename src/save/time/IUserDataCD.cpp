/*
 * Stores a cooldown as the moment it ends and compares that with trusted time whenever asked, so
 * nothing has to tick. Starting, shortening and clearing all work by moving that moment.
 */
#include "save/time/IUserDataCD.h"

#include "core/log/LLog.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/time/TimeHelper.h"

#include <algorithm>

namespace quorin {

int IUserDataCD::GetCDTimeRemain() const {
    // Asked before the clock, so a cooldown never started reads as 0 even without trusted time.
    // Clearing keeps the stored length, so a cleared one still needs the clock.
    if ((StoresCycle() ? CDRecoverCycle : CompleteTimestamp) < 1)
        return 0;
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now)
        return kUnknownTimeRemain;
    return std::max(0, SaturatingCast<int>(static_cast<float>(SaturatingSubtract(CompleteTimestamp, *now))));
}

bool IUserDataCD::SetIntoCD(std::int64_t cdRecoverCycle) {
    const auto now = GameDataManager::GetServerTimeStamp();
    if (!now) {
        LLog::e("", "获取服务器时间失败,未能设置CD");
        return false;
    }
    if (*now < CompleteTimestamp) {
        LLog::e("", Format("正处于冷却中，不应该设置冷却：完成时间 {0}, 大于当前时间 {1}", CompleteTimestamp,
                           *now));
        return false;
    }
    // Passing 0 after a start with 30 runs 30 seconds again. Where the length is not stored, the
    // one left in memory is dropped.
    if (cdRecoverCycle > 0)
        CDRecoverCycle = cdRecoverCycle;
    else if (!StoresCycle())
        CDRecoverCycle = 0;
    CompleteTimestamp = SaturatingAdd(*now, CDRecoverCycle);
    SaveData();
    return true;
}

void IUserDataCD::SetClearnCD() {
    CompleteTimestamp = 0;
    SaveData();
}

void IUserDataCD::SetReleaseCD(int release) {
    // A negative amount would lengthen the cooldown, so it is only logged. The end may move into
    // the past, which reads as 0 left.
    if (release < 0)
        LogError("扣除CD填了负数 {0}", release);
    else
        CompleteTimestamp = SaturatingSubtract(CompleteTimestamp, release);
    SaveData();
}

} // namespace quorin
