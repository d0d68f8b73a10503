#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

// Tables spell these out letter for letter, odd spellings included.

NAMED_ENUM(ConditionTypeEnum, needVIP = 10, needVIPRange = 11, needVIPRange_UnlockESports = 12,
           needCoins = 20, needOpenday = 30, unlockHallDec = 40, unlockGame = 50, unlockESport = 60,
           unlockVIPRoom = 70, needConsumeItem = 80, usingHallDec = 90, doneExpatriates = 100,
           getChampion = 110, needESportsRankEGreaterThan = 120, outsideDecLevel = 130, needScoreRange = 140,
           ESportsArea = 150, needVIPCoinLimitRange = 160, needDecUnlock = 170, needFindHallDec = 180,
           UnlockVIPRoom = 190, ladderRankBetween = 200, unlockSubbranchCity = 210, unlockCityEnemy = 220,
           unlcokCityFloorLevel = 230, unlcokBranchRange = 240, needUnlockSubbranch = 302,
           needSubbranchFloorNotFull = 303)

NAMED_ENUM(AffectTypeEnum, PCUseTimeReduce = 20, placeAward = 30, vipPlaceAward = 31,
           simpleConsumePayCoin = 40, barCounterWorkInterval = 50, placeAwardLimit = 60,
           vipPlaceAwardLimit = 61, playAgainProb = 70, addVIPAfterPlayPC = 80, extraTipsProb = 90,
           hallCounterQueueLimitMin = 100, hallCounterQueueLimitMax = 110, UnlockVIPGame = 120,
           AddVIPGame = 130)

/// What a mission, an achievement or a poster counts.
NAMED_ENUM(ActionConditionTypeEnum, Nil = 0, LadderComplete_Any = 200, LadderRankGreater = 210,
           CompleteDailyMission = 2001, EarnGold = 2002, EarnVip = 2003, ReceivingCustomer = 2004,
           EarnHallPlaceAwardGold = 2005, SoldCoffee = 2006, Publicity = 2007, Expatriates = 2008,
           EarnPrivateRoom = 2009, Train = 2010, Competition = 2011, GetChampion = 2012, SoldFoodcourt = 2013,
           GetGoodse = 2014, PlayHardwareGame = 2016, PurchaseHardware = 2017, UnlockESports = 2019,
           PurchaseESportsArea = 2020, PurchaseTeamMember = 2022, PurchaseDec = 2023, PurchaseGame = 2024,
           PurchaseStaff = 2025, EarnVipGold = 2026, GetVipGameTop = 2027, GetVipGame1002Top = 2028,
           GetVipGame1003Top = 2029, UnlockVIPRoom = 2030, PlayVIPGame = 2031, BuyAllMidAutumn = 2032,
           BuyAllCthulhu = 2033, GetVipGameTop5 = 2034, OpenFlagship = 3001, ShopMgrNum = 3002,
           SubbranchPK = 3003, SubbranchLvUpFloor = 3004, DayGetDiamond = 3005, BuyChengDuStoreFront = 3006,
           BuyChengDuEnemyStore = 3007, PKDebrisEnemyStore = 3008, LvUpShopMgr = 3009, InviteShopMgr = 3010)

} // namespace quorin
