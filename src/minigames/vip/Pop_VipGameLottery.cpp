/*
 * Fills the prize popup's lottery with awards made from the config rows generated for a game, and
 * passes the free spins along.
 */
#include "minigames/vip/Pop_VipGameLottery.h"

#include "config/vip/VipGameLotteryCfgs.h"
#include "engine/scene/Register.h"
#include "minigames/vip/LotteryGame.h"
#include "save/GameDataManager.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_VipGameLottery)

Ref<Pop_VipGameLottery> Pop_VipGameLottery::Open() {
    // The round's spins come before the cafe's news that waited for the round to end.
    return PopManager::Instance().OpenFirst(PopName::Pop_VipGameLottery).As<Pop_VipGameLottery>();
}

void Pop_VipGameLottery::GenerateItem(const std::string& GameID, int RemainFreeTimes) {
    std::vector<std::optional<BaseGoods>> prizes;
    // A row that yields no award is left out and the rest close up: eight rows with one such give
    // seven prizes, without a gap.
    for (const VipGameLotteryCfg& row : GameDataManager::VipGameLotteryCfgs().Generate(GameID, kSlots))
        if (std::optional<DefaultAward> prize = row.GenerateAward())
            prizes.emplace_back(std::move(*prize));
    Lottery_->SetAwards(prizes, RemainFreeTimes);
}

} // namespace quorin
