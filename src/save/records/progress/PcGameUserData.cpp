/*
 * Keeps which PC games are bought and at what level, and judges their state by the config table.
 * BuyItem and BuyLevelUp both end in SetLevel, which stores the level, saves and then broadcasts.
 * A record may exist for a game that is not bought, since FindGame makes one on request, so
 * ownership rests on the IsPurchased flag and not on the record.
 */
#include "save/records/progress/PcGameUserData.h"

#include "config/hall/PcGameCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "economy/rules/ConditionHelper.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

#include <algorithm>

namespace quorin {

namespace {

const PcGameCfg* GameRow(std::string_view id) {
    return GameDataManager::PcGameCfgs().FindConfig(id);
}

} // namespace

void PcGameUserData::OnLoadFailAndNew() {
    // The flag is set without SetLevel, so nothing is broadcast, and the level stays at the
    // record's initial 1.
    for (const std::string& id : GameDataManager::GameSetting().DefaultGameIDs)
        GetOrNewItem(GamesInfo_, id).IsPurchased = true;
}

PcGameUserDataArgs* PcGameUserData::FindGame(const std::string& id) {
    if (GameRow(id))
        return &GetOrNewItem(GamesInfo_, id);
    LLog::e("", "查找的游戏在配置表中不存在，ID=" + id);
    return nullptr;
}

bool PcGameUserData::BuyItem(const std::string& id) {
    if (!GameRow(id) || IsPurchased(id))
        return false;
    PcGameUserDataArgs& game = GetOrNewItem(GamesInfo_, id);
    // Must come before SetLevel, which saves and broadcasts: otherwise the file and the listeners
    // would still see the game as not bought.
    game.IsPurchased = true;
    SetLevel(game, 1);
    return true;
}

bool PcGameUserData::BuyLevelUp(const std::string& id) {
    const PcGameCfg* row = GameRow(id);
    if (!row)
        return false;
    PcGameUserDataArgs& game = GetOrNewItem(GamesInfo_, id);
    if (game.CurrentLevel >= row->MaxLevel())
        return false;
    // A stored level below -1 is lifted to 0 rather than kept negative: -3 becomes 0, not -2.
    SetLevel(game, std::max(0, game.CurrentLevel + 1));
    return true;
}

void PcGameUserData::SetLevel(PcGameUserDataArgs& game, int level) {
    game.CurrentLevel = level;
    SaveData();
    MEventCentre::Broadcast(MEventType::OnLevelUpSuc, OnLevelUpSucArgs{game.ID});
}

bool PcGameUserData::IsUnlock(std::string_view id) {
    const PcGameCfg* row = GameRow(id);
    if (!row)
        LLog::e("", Format("未找到 id={0}", id));
    return row && ConditionHelper::IsMeetCondition(row->Finds);
}

bool PcGameUserData::IsPurchased(std::string_view id) const {
    const PcGameUserDataArgs* game = GamesInfo_.Find(id);
    return game && game->IsPurchased;
}

int PcGameUserData::GetBuyLv(std::string_view id) const {
    // An unbought record holds level 1 by default, so the flag decides first. It also ensures that
    // Find is not null here.
    return IsPurchased(id) ? GamesInfo_.Find(id)->CurrentLevel : 0;
}

const GameLVs* PcGameUserData::GetCurrentLevel(std::string_view id, int offset) const {
    const PcGameCfg* row = GameRow(id);
    return row && IsPurchased(id) ? row->GetGameLVsByLv(GetBuyLv(id) + offset) : nullptr;
}

PCGameStateEnum PcGameUserData::GetState(std::string_view goodsID) const {
    // Comes first for two reasons: a bought game whose conditions are not met still reads Unfind,
    // and an id without a row stops here, so the row can be used below without a null check.
    if (!IsUnlock(goodsID))
        return PCGameStateEnum::Unfind;
    if (!IsPurchased(goodsID))
        return PCGameStateEnum::NeedBuy;
    // The next level must also have a row of its own; if that is missing, the game reads MaxLevel.
    const bool hasNextLevel = GetBuyLv(goodsID) < GameRow(goodsID)->MaxLevel() && GetCurrentLevel(goodsID, 1);
    return hasNextLevel ? PCGameStateEnum::CanLevelUp : PCGameStateEnum::MaxLevel;
}

std::vector<PcGameUserDataArgs*> PcGameUserData::GetAllPurchased() {
    auto games = GetList();
    // Removes pointers from this copy of the list; the records stay.
    std::erase_if(games, [](const PcGameUserDataArgs* game) { return !game->IsPurchased; });
    return games;
}

std::vector<PcGameUserDataArgs*> PcGameUserData::GetList() {
    return ItemsOf(GamesInfo_);
}

} // namespace quorin
