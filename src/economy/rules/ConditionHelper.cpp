/*
 * Decides whether the player's saved state meets a condition from the config tables.
 * IsMeetCondition parses the type, wraps the values in ConditionValues and hands both to Holds,
 * which picks the test by type. Values are text read by position, and a missing one reads as empty
 * or 0, so several tests check the count before they compare. A condition without a type counts as
 * met, while one of an unknown type does not.
 */
#include "economy/rules/ConditionHelper.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/log/LLog.h"
#include "core/text/Strings.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AffectHelper.h"
#include "economy/rules/ConditionValues.h"
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/RecordItems.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "save/records/progress/InBagItemUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/vip/VipRoomUserData.h"

#include <cstdint>
#include <limits>

namespace quorin {

namespace {

std::int64_t MemberCount() {
    return GoodsBagUtility::VIP().GetGoodsCount();
}

// Encloses alone accepts extra values, as it needs two or more; the added count test turns down a
// list of three values too.
bool HasMembersInRange(const ConditionValues& values) {
    if (values.Count() != 2)
        LLog::e("配置错误",
                Format("使用 needVIPRange 时，必须指定两个参数，当前参数数量 {0}", values.Count()));
    return values.Count() == 2 && values.Encloses(MemberCount());
}

bool HasMembersInRangeAndESports(const ConditionValues& values) {
    LLog::Assert(values.Count() == 2, "needVIPRange_UnlockESports 参数需要2个");
    return values.Encloses(MemberCount()) && GameDataManager::ESportsUserData().GetIsUnlock();
}

// Each listed game that has a record must be bought. An id without a record passes, and so does an
// empty list, because all_of is true for no elements.
bool OwnsGames(const ConditionValues& values) {
    return std::ranges::all_of(values.All(), [](const std::string& id) {
        const PcGameUserDataArgs* game = GameDataManager::PcGameUserData().FindGame(id);
        return !game || game->IsPurchased;
    });
}

// The second value is the amount and defaults to 1: an id alone asks for one piece, while an id
// and "5" ask for five. An item without a record fails whatever the amount.
bool HoldsItem(const ConditionValues& values) {
    const InBagItemUserDataArgs* item = GameDataManager::InBagItemUserData().Find(values.Text(0));
    return item && item->Count >= (values.Count() >= 2 ? values.Int(1) : 1);
}

// Ranks compare by the enum's underlying values, so the needed rank or a higher value passes. An
// unknown member or a rank that can't be parsed fails.
bool HasMemberOfRank(const ConditionValues& values) {
    const TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(values.Text(0));
    const auto rank = ParseEnum<TeamMemberRankEnum>(values.Text(1));
    return member && rank && member->Rank >= *rank;
}

/// The range is two values or one value "low,high". Without a high end it is open.
bool HasScoreInRange(const ConditionValues& values) {
    const std::vector<std::string> parts = Split(values.Text(0), ',');
    // The value "100,500" gives 100 to 500, and the two values "100" and "500" give the same. A
    // lone "100", or "100,0", has a high end below 1 and is open upwards. A second value that is
    // not empty wins over the comma form and is taken as it stands, even when it is 0.
    std::int64_t high = parts.size() > 1 ? ToLong(parts[1]) : 0;
    if (!values.Text(1).empty())
        high = values.Long(1);
    else if (high < 1)
        high = std::numeric_limits<std::int64_t>::max();
    const std::int64_t score = GameDataManager::PcComponentUserData().RunScore;
    return ToLong(parts[0]) <= score && score <= high;
}

bool HasAreaLevel(const ConditionValues& values) {
    if (values.Count() != 2) {
        LogInfo("==配置表错误 需要电竞设施等级 条件值不够:ESportsArea");
        return false;
    }
    const ESportsAreaCfg* row = GameDataManager::ESportsAreaCfgs().FindConfig(values.Text(0));
    // TryToLong lets text that is no number fail the condition; Long would read an empty value as
    // 0, which a level of 0 or more meets.
    const auto needed = TryToLong(values.Text(1));
    const ESportsAreaCfg_Intensifys* level =
        row ? ESportsAreaDataGroup(row->GetAreaType()).Intensify_ : nullptr;
    return level && needed && level->TotalLevel >= *needed;
}

bool HasVipCoinLimitInRange(const ConditionValues& values) {
    if (values.Count() != 2) {
        LogInfo("== needVIPCoinLimitRange 配置表错误 条件值不够:needVIPCoinLimitRange");
        return false;
    }
    return values.Encloses(AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::vipPlaceAwardLimit));
}

// The count is tested because a missing value reads as 0, which a progress of 0 would already
// meet.
bool HasReachedCity(const ConditionValues& values) {
    return values.Count() >= 1 && GameDataManager::SubbranchUserData().unlockCityProgress >= values.Int(0);
}

/// The city that the first value names, if the player has it.
SubbranchUserData_City* UnlockedCity(const ConditionValues& values) {
    return HasReachedCity(values) ? ItemAt(GameDataManager::SubbranchUserData().cities, values.Int(0))
                                  : nullptr;
}

// The two values find the config row, and its PKID then finds the saved store. That store must be
// in the state Buy; being listed in beatEnemys is not enough.
bool OwnsRivalStore(const ConditionValues& values) {
    const SubbranchUserData_City* city = UnlockedCity(values);
    if (!city || city->beatEnemys.empty())
        return false;
    const auto* row = GameDataManager::SubbranchCfgs().GetEnemyStore(
        static_cast<SubbranchCityOrderInMapEnum>(values.Int(0)), values.Int(1));
    const auto* store =
        row ? FindItem(city->beatEnemys, &SubbranchUserData_City_EnemyStore::PKID, row->PKID) : nullptr;
    return store && store->State == EnemyStoreState::Buy;
}

// The values are city, floor index and level, so "1", "2" and "3" ask for level 3 on floor index 2
// of city 1. A floor that is not built fails whatever its level.
bool HasFloorLevel(const ConditionValues& values) {
    const SubbranchUserData_City* city = UnlockedCity(values);
    const auto* floor = city ? ItemAt(city->storefronts, values.Int(1)) : nullptr;
    return floor && floor->hasBuild && floor->level >= values.Int(2);
}

std::int64_t RivalStoresOwned() {
    std::int64_t count = 0;
    for (const SubbranchUserData_City& city : GameDataManager::SubbranchUserData().cities)
        count += std::ranges::count(city.beatEnemys, EnemyStoreState::Buy,
                                    &SubbranchUserData_City_EnemyStore::State);
    return count;
}

bool HasFloorBelowLevel(const ConditionValues& values) {
    if (values.Count() != 2) {
        LogWarning("==needSubbranchFloorNotFull 配置条件数量不足两个");
        return false;
    }
    return std::ranges::any_of(GameDataManager::SubbranchUserData().cities, [&](const auto& city) {
        return std::ranges::any_of(city.storefronts,
                                   [&](const auto& floor) { return floor.level < values.Int(1); });
    });
}

// The type may be a number that ParseConditionType cast to the enum, so a value matching no case
// can arrive; it is logged and not met. The switch has no default, which lets a compiler warn when
// an enumerator is left out.
bool Holds(ConditionTypeEnum type, const ConditionValues& values) {
    using enum ConditionTypeEnum;
    switch (type) {
    case needVIP:
        return MemberCount() >= values.Int(0);
    case needVIPRange:
        return HasMembersInRange(values);
    case needVIPRange_UnlockESports:
        return HasMembersInRangeAndESports(values);
    case needCoins:
        return GoodsBagUtility::Coin().GetGoodsCount() >= values.Int(0);
    case needOpenday:
        return GameDataManager::DailyUserData().DailyHall_.loginDays >= values.Int(0);
    case unlockHallDec:
        return GameDataManager::HallDecorationUserData().HasDecoration(values.Text(0));
    case unlockGame:
        return OwnsGames(values);
    case unlockESport:
        return GameDataManager::ESportsUserData().GetIsUnlock();
    case unlockVIPRoom:
    case UnlockVIPRoom:
        return GameDataManager::VipRoomUserData().IsUnlock;
    case needConsumeItem:
        return HoldsItem(values);
    case usingHallDec:
        return GameDataManager::HallDecorationUserData().IsUsed(values.Text(0));
    case doneExpatriates:
        return GameDataManager::ExpatriatesUserData().IsCompeted(values.Text(0));
    case getChampion:
        return GameDataManager::ESportsMatchUserData().FindHistory(values.Text(0)) != nullptr;
    case needESportsRankEGreaterThan:
        return HasMemberOfRank(values);
    case outsideDecLevel:
        return GameDataManager::HallOutSideUserData().Level >= values.Int(0);
    case needScoreRange:
        return HasScoreInRange(values);
    case ESportsArea:
        return HasAreaLevel(values);
    case needVIPCoinLimitRange:
        return HasVipCoinLimitInRange(values);
    case needDecUnlock:
        return values.Count() == 2 && GameDataManager::HallDecorationUserData().HasDecoration(values.Text(0));
    // One value that passes CheckFind is enough here, unlike unlockGame, which goes through all of
    // its values.
    case needFindHallDec:
        return std::ranges::any_of(values.All(), &HallDecorationUserData::CheckFind);
    case ladderRankBetween:
        return values.Encloses(GameDataManager::MOBAUserData().bestRanking);
    case unlockSubbranchCity:
        return HasReachedCity(values);
    case unlockCityEnemy:
        return OwnsRivalStore(values);
    case unlcokCityFloorLevel:
        return HasFloorLevel(values);
    case unlcokBranchRange:
        return values.Encloses(RivalStoresOwned());
    case needUnlockSubbranch:
        // The condition's own values are not read; what must be won comes from the game settings.
        return GameDataManager::ESportsMatchUserData().MatchIsWin(
            GameDataManager::GameSetting().UnlockBranchCondition);
    case needSubbranchFloorNotFull:
        return HasFloorBelowLevel(values);
    }
    LLog::e("", "ToImplement");
    return false;
}

} // namespace

bool ConditionHelper::IsConditionNull(const ICondition& condition) {
    const std::string type = ToLower(condition.GetConditionType());
    return type.empty() || type == "null" || type == "nil";
}

// The type is parsed first, and only text that gives no type reaches the null test. So an empty
// type is met, while a misspelt one fails.
bool ConditionHelper::IsMeetCondition(const ICondition& condition) {
    if (const auto type = ParseConditionType(condition))
        return Holds(*type, ConditionValues(condition));
    return IsConditionNull(condition);
}

} // namespace quorin
