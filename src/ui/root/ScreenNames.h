#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

// A screen's name is also the name of its template.

/// Queued popups. `Nil` and `Any` are markers.
// clang-format off
NAMED_ENUM(PopName,
    Nil = 0,
    Any = 1,
    Pop_Settings = 2001,
    Pop_Menu = 2002,
    Pop_Mission = 2003,
    Pop_Collection = 2004,
    Pop_PopupEvent = 2005,
    Pop_SyncTime = 2007,
    Pop_MoreGame = 2008,
    Pop_GetPlaceAwawd = 2009,
    Pop_Bag = 2010,
    Pop_Expatriates = 2011,
    Pop_ESports_AreaAndTeamMember = 2012,
    Pop_ESports_Train = 2013,
    Pop_TutorialMission = 2016,
    Pop_ReparePC = 2017,
    Pop_SetName = 2018,
    Pop_AllNight = 2019,
    Pop_OutsideLevelUp = 2021,
    Pop_PCLevelUp = 2022,
    Pop_Lottery = 2023,
    Pop_Deliver = 2024,
    Pop_NewSponsor = 2025,
    Pop_ESportsSelectMatch = 2026,
    Pop_ESportsInMatch = 2027,
    Pop_HardwareGameResultMaterial = 2028,
    Pop_HardwareGameResultItems = 2029,
    Pop_AddAccel = 2030,
    Pop_ExtraCoins = 2031,
    Pop_SpCus_TourGuide = 2040,
    Pop_SpCus_BringGoods = 2050,
    Pop_SpCus_Salesman = 2060,
    Pop_FindStudent = 2070,
    Pop_FindStudentClaimAward = 2071,
    Pop_FindStudentFail = 2072,
    Pop_NewCusEnter = 2080,
    Pop_VersionUpdate = 2090,
    Pop_OpenNotification = 2100,
    Pop_RateUs = 2110,
    Pop_Skin = 2120,
    Pop_GameMiJi = 2130,
    Pop_PoJi = 2140,
    Pop_ExpatriatesGet = 2150,
    Pop_VipRoomRanking = 2160,
    Pop_VipRoomStartGame = 2170,
    Pop_AddVipGameNum = 2180,
    Pop_GetPlaceAwawdVip = 2190,
    Pop_VipGameLottery = 2200,
    Pop_MOBALadder = 2201,
    Pop_SubbranchUnlockCity = 2202,
    Pop_ContentOnly = 2203,
    Pop_CheckCloudData = 2204,
    Pop_BackupCloudData = 2205,
    Pop_Login = 2206,
    Pop_GetCloudDataFail = 2207,
    SubbranchClaimPlaceAwardOfflineView = 2208,
    Pop_SubbranchEnemyStoreHasBuyView = 2209,
    Pop_SubbranchSwapShopManagerView = 2210,
    Pop_SubbranchShopManagerSelectListView = 2211,
    Pop_SubbranchStyleSelectList = 2231,
    Pop_SubbranchSetName = 2232,
    Pop_SubbranchDoubleFloorAward = 2233,
    Pop_SubbranchAddPKHP = 2234,
    Pop_SubbranchAssetsList = 2235,
    Pop_SubbranchUnlockNewCityTip = 2236,
    Pop_SubbranchUnlockNewStorefrontTip = 2237,
    Pop_SubbranchEnemyStoreMap = 2238,
    Pop_SubbranchPK = 2239,
    Pop_SubbranchFindShopManager = 2240,
    Pop_SubbranchEnemyPKDebris = 2250,
    Pop_SubbranchDebrisCardChoice = 2251,
    Pop_Test = 5000,
    Pop_WxTest = 6000)
// clang-format on

/// Stacked popups.
// clang-format off
NAMED_ENUM(StackPopEnum,
    StackPop_BuyFitment = 2001,
    StackPop_BuyGame = 2002,
    StackPop_StaffInfo = 2003,
    StackPop_InBagItem = 2004,
    StackPop_Collection = 2005,
    StackPop_ESports_AreaBuild = 2006,
    StackPop_ESports_MemberInfo = 2007,
    StackPop_ESports_Train_SelectMember = 2008,
    StackPop_SponsorInfo = 2009,
    StackPop_RunScore = 2011,
    StackPop_RankingList = 2012,
    StackPop_GetNewPcComponent = 2013,
    StackPop_PcComponentInfo = 2014,
    StackPop_HasGetNewComponentPanel = 2015,
    StackPop_ItemsGrid_4 = 2026,
    StackPop_HardwareAddGameTimes = 2027,
    StackPop_HardwareAddInGameHandleTimes = 2028,
    StackPop_BuyFitment2 = 2029,
    StackPop_MOBARune = 2030,
    StackPop_MOBALadderOffline = 2031,
    StackPop_MOBALadderAddTimes = 2032,
    StackPop_MOBASeasonBonus = 2033,
    StackPop_MOBASeasonBonusClaim = 2034,
    StackPop_ContentOnly = 2035,
    StackPop_SubbranchSwapShopManagerView = 2036,
    Stack_SubbranchDebrisScrollView = 2037,
    StackPop_AddItemsGrid = 2038,
    StackPop_DebrisItemsGrid_4 = 2039)
// clang-format on

// clang-format off
NAMED_ENUM(WindowName,
    Null = 0,
    Window_Start = 2001,
    Window_Main = 2002,
    Window_ESportsMatch = 2004,
    Window_ArcherGame = 2005,
    Window_FishingGame = 2006,
    Window_StickGame = 2007,
    Window_FlyingGame = 2008,
    Window_JumpingGame = 2009,
    Window_MOBA = 2010,
    Window_ContentOnly = 2011,
    SubbranchFlagshipStoreView = 2012,
    Window_SubbranchEnemyStoreMapView = 2013,
    SubbranchMapView = 2014)
// clang-format on

NAMED_ENUM(GameViewName, GameView_Main = 3010, GameView_Outside = 3020, GameView_HardwareGame = 3030)

/// The areas that lie side by side in the main view.
NAMED_ENUM(GameViewSceneType, Hall = 10, ESports = 20, VIPRoom = 30)

} // namespace quorin
