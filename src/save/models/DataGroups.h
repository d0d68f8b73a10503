#pragma once

#include "core/enums/ESportsEnums.h"
#include "core/enums/GoodsEnums.h"
#include "core/enums/HallEnums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorin {

class AchievementUserData;
class ESportsMatchUserData;
class HallOutSideUserData;
struct AchievementCfg;
struct AchievementUserModelArgs;
struct CustomerCfg;
struct CustomerUserDataArgs;
struct ESportsAreaCfg;
struct ESportsAreaCfg_Intensifys;
struct ESportsMatchCfg;
struct ESportsUserDataArgs;
struct GameLVs;
struct HallOutsideCfg;
struct PcComponentCfg;
struct PcComponentUserDataArgs;
struct PcGameCfg;
struct PcGameUserDataArgs;
struct StaffCfg;
struct StaffCfg_StaffLV;
struct StaffUserDataArgs;
struct TeamMemberCfg;
struct TeamMemberCfg_Lvs;
struct TeamMemberUserDataArgs;

// A data group joins a table row with the player's state for it, as both are at that moment. Build one
// where it is needed and let it go: a level-up or a restart leaves it stale. What is not found is null,
// and `IsEnable` tells whether the row and the state were. There is no next level above the highest.

struct AchievementDataGroup {
    explicit AchievementDataGroup(const std::string& id);
    bool IsEnable() const { return config != nullptr; }

    const AchievementCfg* config;
    AchievementUserData* userData;
    AchievementUserModelArgs* userDataArgs;
};

struct CusDataGroup {
    explicit CusDataGroup(std::string id);
    bool IsEnable() const { return config != nullptr; }

    std::string readID;
    const CustomerCfg* config;
    CustomerUserDataArgs* userData;
};

struct ESportsAreaDataGroup {
    explicit ESportsAreaDataGroup(ESportsAreaTypeEnum areaType);
    bool IsEnable() const { return Config_ != nullptr; }
    bool HasNextState() const { return IntensifyNextLevelOrState_ != nullptr; }
    /// Whether the next level is the first of another state.
    bool GetWillChangeState() const;

    ESportsAreaTypeEnum AreaType_;
    ESportsUserDataArgs* UserDataArgs_;
    const ESportsAreaCfg* Config_ = nullptr;
    const ESportsAreaCfg_Intensifys* Intensify_ = nullptr;
    const ESportsAreaCfg_Intensifys* IntensifyNextLevelOrState_ = nullptr;
};

struct ESportsMatchDataGroup {
    explicit ESportsMatchDataGroup(std::string id);
    bool IsEnable() const { return config != nullptr; }

    std::string readID;
    const ESportsMatchCfg* config;
    ESportsMatchUserData* userData;
};

struct HallOutsideDataGroup {
    HallOutsideDataGroup();

    HallOutSideUserData* userData;
    const HallOutsideCfg* configLv;
    const HallOutsideCfg* configLvNext;
};

struct PcComponentDataGroup {
    static constexpr int kOwnedLevel = -1;

    /// One model, beside the one that the player would buy next.
    explicit PcComponentDataGroup(std::string_view readID);
    /// The purchase of the model above `level`: both rows are that model.
    explicit PcComponentDataGroup(PCComponentTypeEnum type, int level = kOwnedLevel);
    bool IsEnable() const { return config != nullptr; }

    const PcComponentCfg* config = nullptr;
    const PcComponentCfg* configNextLevel = nullptr;
    PcComponentUserDataArgs* userData = nullptr;
    PCComponentUIStateEnum State_ = PCComponentUIStateEnum::Nil;
    PCComponentTypeEnum Type_ = PCComponentTypeEnum::Nil;
};

struct PCGameDataGroup {
    explicit PCGameDataGroup(std::string id);
    bool IsEnable() const { return Config_ != nullptr; }
    /// The level whose price and condition apply now: the next if there is one to buy, else the present.
    const GameLVs* GetLevelOnOffer() const;
    /// More than anyone has, when the game has no such level.
    std::int64_t GetCurrentLevelUpNeedCoins() const;
    std::string GetCurrentLevelUpNeedCoinsStr() const;

    std::string ReadID_;
    const PcGameCfg* Config_;
    PcGameUserDataArgs* UserDataArgs_;
    const GameLVs* ConfigLv_ = nullptr;
    const GameLVs* ConfigLvNext_ = nullptr;
    PCGameStateEnum gameState = PCGameStateEnum::Null;
};

struct StaffDataGroup {
    explicit StaffDataGroup(std::string staffID);
    bool IsEnable() const { return Config_ != nullptr; }
    std::int64_t GetLevelUpNeedCoins() const;

    std::string ReadID_;
    const StaffCfg* Config_;
    StaffUserDataArgs* UserData_;
    const StaffCfg_StaffLV* ConfigLv_ = nullptr;
    const StaffCfg_StaffLV* ConfigNextLv_ = nullptr;
};

struct TeamMemberDataGroup {
    explicit TeamMemberDataGroup(std::string_view id);
    bool IsEnable() const { return config && userData; }

    const TeamMemberCfg* config;
    TeamMemberUserDataArgs* userData;
    const TeamMemberCfg_Lvs* configCurLv = nullptr;
    const TeamMemberCfg_Lvs* configNextLv = nullptr;
};

} // namespace quorin
