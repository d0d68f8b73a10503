/*
 * Builds short-lived joins of a config row and the player's record, then uses the level in that
 * record to pick the rows of the present and the next level. The groups hold plain pointers and
 * own nothing but their id strings. Members are initialised in the order of their declaration, and
 * several constructors rely on this, since a later member is looked up through an earlier one.
 */
#include "save/models/DataGroups.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "engine/base/Log.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"

#include <limits>

namespace quorin {

// IsEnable looks at the config alone, so userDataArgs needs its own null check before use.
AchievementDataGroup::AchievementDataGroup(const std::string& id)
    : config(GameDataManager::AchievementCfgs().FindConfig(id)),
      userData(&GameDataManager::AchievementUserData()),
      userDataArgs(userData->Find(id)) {}

// The lookups use readID, not id, which is already moved from. This works because readID is
// declared first; moving it below the pointers would search with an unset string.
CusDataGroup::CusDataGroup(std::string id)
    : readID(std::move(id)),
      config(GameDataManager::CustomerCfgs().FindConfig(readID)),
      userData(GameDataManager::CustomerUserData().GetOrNewCustomer(readID)) {}

// Goes from the area type to the player's record, from its ID to the config, and from its Level to
// the level rows. The first missing link ends the chain, and the pointers after it stay null.
ESportsAreaDataGroup::ESportsAreaDataGroup(ESportsAreaTypeEnum areaType)
    : AreaType_(areaType), UserDataArgs_(GameDataManager::ESportsUserData().FindDataByType(areaType)) {
    if (!UserDataArgs_) {
        LogError("电竞区域 areaType={0} 未找到用户本地数据", areaType);
        return;
    }
    Config_ = GameDataManager::ESportsAreaCfgs().FindConfig(UserDataArgs_->ID);
    if (!Config_) {
        LogError("电竞区域 areaType={0} 未找到Config", areaType);
        return;
    }
    Intensify_ = Config_->FindIntensifys(UserDataArgs_->Level, false);
    // Only logged: the next level is still looked up, so HasNextState can be true while Intensify_
    // is null.
    if (!Intensify_)
        LogError("电竞区域 ID={0} 未找到等级配置", UserDataArgs_->ID);
    IntensifyNextLevelOrState_ = Config_->FindIntensifys(UserDataArgs_->Level + 1, true);
}

bool ESportsAreaDataGroup::GetWillChangeState() const {
    // HasNextState comes first because it guards the pointer that is followed last. Two levels
    // belong to the same state when their rows share an ID.
    return HasNextState() && Intensify_ && IntensifyNextLevelOrState_->ID != Intensify_->ID;
}

// Here userData is the record of all matches, not the entry of this one.
ESportsMatchDataGroup::ESportsMatchDataGroup(std::string id)
    : readID(std::move(id)),
      config(GameDataManager::ESportsMatchCfgs().FindConfig(readID)),
      userData(&GameDataManager::ESportsMatchUserData()) {}

// Both rows are chosen by userData->Level, so userData has to stay the first member.
HallOutsideDataGroup::HallOutsideDataGroup()
    : userData(&GameDataManager::HallOutSideUserData()),
      configLv(GameDataManager::HallOutsideCfgs().GetLevel(userData->Level)),
      configLvNext(GameDataManager::HallOutsideCfgs().GetLevel(userData->Level + 1)) {}

PcComponentDataGroup::PcComponentDataGroup(std::string_view readID)
    : config(GameDataManager::PcComponentCfgs().FindConfig(readID)) {
    if (!config)
        return;
    Type_ = config->GetItemType();
    State_ = GameDataManager::PcComponentUserData().GetState(readID);
    // The record is kept per component type, not per model. With an owned Level of 2 the next row
    // is that of 3, even if readID names the model of level 5.
    userData = GameDataManager::PcComponentUserData().Find(Type_);
    if (userData)
        configNextLevel = GameDataManager::PcComponentCfgs().Find(Type_, userData->Level + 1);
}

PcComponentDataGroup::PcComponentDataGroup(PCComponentTypeEnum type, int level)
    : userData(GameDataManager::PcComponentUserData().Find(type)), Type_(type) {
    if (!userData)
        return;
    // With kOwnedLevel and an owned Level of 2 this finds model 3; an explicit level of 0 finds
    // model 1. Above the highest model both rows are null and State_ stays Nil.
    config =
        GameDataManager::PcComponentCfgs().Find(type, (level == kOwnedLevel ? userData->Level : level) + 1);
    configNextLevel = config;
    if (config)
        State_ = GameDataManager::PcComponentUserData().GetState(config->ID);
}

PCGameDataGroup::PCGameDataGroup(std::string id)
    : ReadID_(std::move(id)),
      Config_(GameDataManager::PcGameCfgs().FindConfig(ReadID_)),
      UserDataArgs_(GameDataManager::PcGameUserData().FindGame(ReadID_)) {
    if (!Config_)
        return;
    const int level = UserDataArgs_->CurrentLevel;
    ConfigLv_ = Config_->GetGameLVsByLv(level);
    ConfigLvNext_ = Config_->GetGameLVsByLv(level + 1);
    gameState = GameDataManager::PcGameUserData().GetState(ReadID_);
    if (!ConfigLv_)
        LLog::e("", Format("未找到 pcgame 等级配置,查询ID：{0} ， 查询等级：{1}", ReadID_, level));
}

// At level 3 the row of level 4 is on offer while the state is CanLevelUp, and the row of level 3
// in any other state. Without a present row the result is null, even if a next one exists.
const GameLVs* PCGameDataGroup::GetLevelOnOffer() const {
    return ConfigLv_ && ConfigLvNext_ && gameState == PCGameStateEnum::CanLevelUp ? ConfigLvNext_ : ConfigLv_;
}

// The table holds the price as text, hence the conversion. The fallback is the largest 64-bit
// value, so no balance can exceed it.
std::int64_t PCGameDataGroup::GetCurrentLevelUpNeedCoins() const {
    const GameLVs* level = GetLevelOnOffer();
    return level ? ToLong(level->LevelUpConsumeCoins) : std::numeric_limits<std::int64_t>::max();
}

// Gives the table's text unchanged. The fallback is a smaller number than that of the numeric
// getter, so compare balances with the numeric one.
std::string PCGameDataGroup::GetCurrentLevelUpNeedCoinsStr() const {
    const GameLVs* level = GetLevelOnOffer();
    return level ? level->LevelUpConsumeCoins : "999999999";
}

StaffDataGroup::StaffDataGroup(std::string staffID)
    : ReadID_(std::move(staffID)),
      Config_(GameDataManager::StaffCfgs().FindConfig(ReadID_)),
      UserData_(GameDataManager::StaffUserData().Find(ReadID_)) {
    if (!Config_)
        return;
    ConfigLv_ = Config_->FindLevelConfig(UserData_->Level);
    ConfigNextLv_ = Config_->FindLevelConfig(UserData_->Level + 1);
}

// The price is read from the row of the present level: going from 3 to 4 costs what row 3 says.
std::int64_t StaffDataGroup::GetLevelUpNeedCoins() const {
    return ConfigLv_ ? ConfigLv_->LevelUpConsumeCoins : std::numeric_limits<std::int64_t>::max();
}

TeamMemberDataGroup::TeamMemberDataGroup(std::string_view id)
    : config(GameDataManager::TeamMemberCfgs().FindConfig(id)),
      userData(GameDataManager::TeamMemberUserData().Find(id)) {
    // Both pointers are followed below, and IsEnable covers both here, unlike in the other groups.
    if (!IsEnable())
        return;
    configCurLv = config->FindLv(userData->Level);
    configNextLv = config->FindLv(userData->Level + 1);
}

} // namespace quorin
