#pragma once

#include "core/enums/ESportsEnums.h"
#include "core/enums/HallEnums.h"

#include <algorithm>
#include <cstdint>
#include <string>

// The records that game events carry. A record that mentions a type of a higher tier (a popup, a scene
// node, goods, a saved record) is declared beside that type.

namespace quorin {

// The hall and its decorations

struct OnAddDecoratSucArgs {
    std::string ID;
};

struct OnUseDecoratSucArgs {
    std::string ID;
    /// The slot named by the decoration's row; Null when it has none. The sender looks it up.
    HallDecorateTypeEnum HallDecorateType_ = HallDecorateTypeEnum::Null;
    VIPRoomDecorateTypeEnum VipDecType_ = VIPRoomDecorateTypeEnum::Nil;
};

struct OnDecIsFindedArgs {
    std::string Id;
};

struct OnDeliverCompleteArgs {
    std::string ID;
};

struct OnClearDeliverCDByAdsInMenuArgs {
    std::string ID;
};

struct OnGetPlaceAwardSucArgs {
    int getAmount = 0;
};

struct OnPlaceAwardChangedArgs {
    int prevAmount = 0;
    int nowAmount = 0;
};

struct EarnHallPlaceAwardGoldArgs {
    explicit EarnHallPlaceAwardGoldArgs(std::int64_t coins) : Value(std::max<std::int64_t>(coins, 0)) {}

    std::int64_t Value;
};

struct OnEarnPrivateRoomArgs {
    explicit OnEarnPrivateRoomArgs(int coins) : Value(std::max(coins, 0)) {}

    int Value;
};

struct OnSoldCoffeeArgs {};
struct OnSoldFoodcourtArgs {};

// PCs and their games

struct OnLevelUpSucArgs {
    std::string ID;
};

struct OnGameIsFindedArgs {
    std::string ID;
};

struct OnGameCanLevelupArgs {
    std::string ID;
    bool CurrentCanLevelUp = false;
};

struct OnPurchaseGameLvUpArgs {
    std::string goodsID;
    int level = 0;
};

struct OnPCComponentLevelUpArgs {
    std::string itemID;
    PCComponentTypeEnum type = PCComponentTypeEnum::Nil;
    int level = 0;
};

// Customers, staff and the street

struct OnReceivingCustomerArgs {
    std::string CustomerID;
    std::string GameID;
};

struct OnPublicitySucArgs {};
struct OnGetOutCharSucArgs {};

struct OnOutsideLevelChangedArgs {
    int CurLevel = 0;
};

struct OnStaffIsFindedArgs {
    std::string id;
};

struct OnStaffLevelUpArgs {
    std::string id;
};

struct OnExpatriatesAcceptArgs {
    std::string ID;
};

struct OnExpatriatesCompleteArgs {
    std::string ID;
};

struct OnGetAssignmentAwardArgs {
    std::string id;
};

struct OnSpawnAssignmentArgs {
    std::string id;
};

struct OnSelectAssignmentCusArgs {
    std::string id;
};

// Goods

struct OnBagGoodsItemCountChangedArgs {
    std::string goodsID;
    std::int64_t prevCount = 0;
    std::int64_t currentCount = 0;
};

struct OnUseConsumeGoodsArgs {
    std::string ID;
};

// Missions and achievements

struct OnMissionProgressUpdateArgs {
    std::string MissionID;
    bool IsComplete = false;
};

struct OnMissionClaimAwardArgs {
    std::string MissionID;
};

struct OnAchievementProgressUpdateArgs {
    std::string AchievementID;
    bool IsComplete = false;
};

struct OnAchievementClaimAwardArgs {
    std::string AchievementID;
};

struct OnTutorialMissionUpdateProgressArgs {
    std::string MissionID;
    std::int64_t Current = 0;
    std::int64_t Max = 0;
};

// The e-sports wing

struct OnESportsAreaChangedArgs {
    ESportsAreaTypeEnum DecType_ = ESportsAreaTypeEnum::Nil;
    std::string CurAreaID_;
};

struct OnESportsAreaLevelUpArgs {
    ESportsAreaTypeEnum DecType_ = ESportsAreaTypeEnum::Nil;
    int CurLevel_ = 0;
};

struct OnESportsMemberTrainStartArgs {
    std::string MemberID;
    ESportsAreaTypeEnum AreaType = ESportsAreaTypeEnum::Nil;
};

struct OnESportsMemberTrainCompleteArgs {
    std::string MemberID;
    ESportsAreaTypeEnum AreaType = ESportsAreaTypeEnum::Nil;
    std::int64_t expAwardsCount = 0;
};

struct OnESportsMemberLvUpArgs {
    std::string id;
    int level = 0;
};

struct OnESportsMatchEnrollArgs {
    std::string MatchID;
};

struct OnESportsMatchCompleteArgs {
    std::string MatchID;
    /// Every game of the match has been played. False after a practice game.
    bool IsCompleteAll = false;
    bool PlayerIsWinner = false;
};

struct OnESportsGameChangeStateArgs {
    ESportsMatchGameStateEnum ESportsMatchGameState_ = ESportsMatchGameStateEnum::Null;
};

// The VIP room and the chain stores

/// Carried by `MEventType::VipGameRankingTop`.
struct OnVipGameTopArgs {
    std::string id;
    int rank = 0;
};

/// Carried by `MEventType::OnSubbranchBuyFloor`.
struct OnBuySubbranchFloorArgs {
    int index = 0;
};

struct OnSubbranchBuyEnemyStoreArgs {
    /// The city's rival stores bought so far.
    int count = 0;
};

// The app

struct OnAppAFKArgs {
    /// True when the app is paused, false when it resumes.
    bool IsLeave = false;
};

struct OnDataVerifyFailedArgs {};

} // namespace quorin
