#pragma once

#include "core/enums/GoodsEnums.h"
#include "core/enums/HallEnums.h"
#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorin {

struct GameLVs;

struct PcGameUserDataArgs {
    FIELDS(ID, CurrentLevel, IsPurchased)

    std::string ID;
    int CurrentLevel = 1;
    bool IsPurchased = false;
};

/// The games on the cafe's PCs.
class PcGameUserData final : public BaseUserData<PcGameUserData> {
public:
    void OnLoadFailAndNew() override;

    /// Made on first request; null, with an error, when the table has no such game.
    PcGameUserDataArgs* FindGame(const std::string& id);
    // These two charge nothing. They announce `OnLevelUpSuc` and save.
    bool BuyItem(const std::string& id);
    bool BuyLevelUp(const std::string& id);

    /// Whether the shop reveals it.
    static bool IsUnlock(std::string_view id);
    bool IsPurchased(std::string_view id) const;
    /// 0 unless bought.
    int GetBuyLv(std::string_view id) const;
    /// The row of the owned level plus `offset`; null unless the game is bought and has that level.
    const GameLVs* GetCurrentLevel(std::string_view id, int offset = 0) const;
    PCGameStateEnum GetState(std::string_view goodsID) const;
    std::vector<PcGameUserDataArgs*> GetAllPurchased();
    std::vector<PcGameUserDataArgs*> GetList();

private:
    FIELDS(GamesInfo_)

    void SetLevel(PcGameUserDataArgs& game, int level);

    OrderedMap<std::string, PcGameUserDataArgs> GamesInfo_;
};

} // namespace quorin
