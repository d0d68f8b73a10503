/*
 * Keeps one city's duel count, its list of reached rival stores and the time left of its double
 * award. The duel cycle and maximum come from the first shard store entry in the city's config and
 * read as 0 without one. Adding or spending a duel saves through the SubbranchUserData record that
 * holds the city, while adding a rival store does not.
 */
#include "save/records/subbranch/SubbranchUserData_City.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"

#include <algorithm>
#include <string_view>

namespace quorin {

namespace {

const PkDebrisCfgs* ShardStoreOf(std::string_view cityID) {
    const SubbranchCfg* city = GameDataManager::SubbranchCfgs().FindConfig(cityID);
    return city && !city->PkDebrisCfgs.empty() ? &city->PkDebrisCfgs.front() : nullptr;
}

} // namespace

float SubbranchUserData_City::GetRecoverCycle() const {
    const PkDebrisCfgs* store = ShardStoreOf(ID);
    return store ? static_cast<float>(store->ResetCD) : 0;
}

float SubbranchUserData_City::GetRecoverMax() const {
    const PkDebrisCfgs* store = ShardStoreOf(ID);
    return store ? static_cast<float>(store->MaxPkNum) : 0;
}

void SubbranchUserData_City::SetCurrentValue(float value) {
    // Changes memory only; whoever sets the value has to save.
    PkSurplusNum = SaturatingCast<int>(value);
}

void SubbranchUserData_City::SaveData() {
    GameDataManager::SubbranchUserData().SaveData();
}

void SubbranchUserData_City::AddPKCount(int value) {
    if (value <= 0)
        return;
    // With 4 duels left, a maximum of 5 and 3 added, min(7, 5) keeps 5.
    PkSurplusNum = std::min(SaturatingAdd(PkSurplusNum, value), SaturatingCast<int>(GetRecoverMax()));
    EventCenter::SendEvent(kAttemptsChanged);
    SaveData();
}

void SubbranchUserData_City::SubPKNum() {
    --PkSurplusNum;
    SaveData();
}

void SubbranchUserData_City::AddBeatEnemys(SubbranchUserData_City_EnemyStore data) {
    // The event carries the position counted from 1: the third store added sends 3. A store that
    // arrives unbought sends nothing.
    if (beatEnemys.emplace_back(std::move(data)).hasBuy)
        MEventCentre::Broadcast(MEventType::OnSubbranchBuyEnemyStore,
                                OnSubbranchBuyEnemyStoreArgs{static_cast<int>(beatEnemys.size())});
}

SubbranchUserData_City_EnemyStore* SubbranchUserData_City::GetLastUserEnemyStore() {
    // The pointer leads into the deque. Adding stores at the end keeps it valid; removing that
    // entry or clearing the list does not.
    return beatEnemys.empty() ? nullptr : &beatEnemys.back();
}

int SubbranchUserData_City::GetLastUnlockEnemyIndex() const {
    // Runs on a count one above the index, because an unsigned index would wrap at 0 instead of
    // going below it. For bought, bought, not bought it passes over count 3 and returns 1 at count
    // 2.
    for (std::size_t count = beatEnemys.size(); count > 0; --count) {
        if (beatEnemys[count - 1].hasBuy)
            return static_cast<int>(count) - 1;
    }
    return 0;
}

float SubbranchUserData_City::GetTargetCityDoubleAwardRemainTime() const {
    // Subtracted as integers first, since a float is exact for whole numbers only up to 16,777,216
    // and timestamps would lose seconds.
    return std::max(0.0f, static_cast<float>(
                              SaturatingSubtract(doubleAwardEndTimeStamps, GameDataManager::NowTimeStamp())));
}

} // namespace quorin
