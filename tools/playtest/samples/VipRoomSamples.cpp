#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"

#include "minigames/vip/Pop_VipGameLottery.h"
#include "minigames/vip/Pop_VipRoomRanking.h"
#include "minigames/vip/Pop_VipRoomStartGame.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipGameRankUserData.h"

namespace quorin {
namespace {

/// Two games playable, the first with a score of the day among the rivals'; the others still to be bought.
const ScreenSample kVipRankingSample("Pop_VipRoomRanking", [](GameDriver&) {
    HallDecorationUserData& owned = GameDataManager::HallDecorationUserData();
    for (const char* machine : {"VIPDec_Bar_1001", "VIPDec_Console_1001"})
        owned.AddDec(machine, false);
    GameDataManager::VipGameRankUserData().UpdateUserGameScore("Game1001", 1300);
    Pop_VipRoomRanking::Open();
});

/// After a game of the first kind, with one free spin earned.
const ScreenSample kVipLotterySample("Pop_VipGameLottery", [](GameDriver&) {
    Pop_VipGameLottery::Open()->GenerateItem("Game1001", 1);
});

/// Two machines bought, so that there are two games to draw from.
const ScreenSample kVipStartSample("Pop_VipRoomStartGame", [](GameDriver&) {
    HallDecorationUserData& owned = GameDataManager::HallDecorationUserData();
    for (const char* machine : {"VIPDec_Bar_1001", "VIPDec_Console_1001"})
        owned.AddDec(machine, false);
    Pop_VipRoomStartGame::Open();
});

} // namespace
} // namespace quorin
