/*
 * Works out how much of a material the decorations still to be bought will take. Prices come from
 * the config rows, but purchases and bag counts come from the player's save, so results change
 * during play.
 */
#include "config/hall/MaterialNeed.h"

#include "config/hall/HallDecoratCfgs.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/progress/InBagItemUserData.h"

namespace quorin {

bool IsDecorationBought(const HallDecorateCfg& decoration) {
    using enum HallDecStateEnum;
    const auto state = GameDataManager::HallDecorationUserData().CheckState(decoration.ID);
    return state == Deliver || state == HasBuy || state == Using;
}

std::optional<std::int64_t> UnboughtNeed(std::span<const HallDecorateCfg* const> decorations,
                                         const std::string& goodsID) {
    if (goodsID.empty())
        return std::nullopt;

    // Stays empty until a price matches, which keeps "none asks for it" apart from a need of 0.
    std::optional<std::int64_t> need;
    for (const HallDecorateCfg* decoration : decorations) {
        for (const CfgAwards& cost : decoration->BuyConsumes) {
            // Unbought costs of 3 and 4 add up to 7. The id is compared first, so the state is
            // looked up only for matching costs.
            if (cost.GoodsID == goodsID && !IsDecorationBought(*decoration))
                need = need.value_or(0) + cost.GoodsCount;
        }
    }
    return need;
}

std::int64_t HeldInBag(const std::string& goodsID) {
    return GameDataManager::InBagItemUserData().GetItemContByID(goodsID);
}

} // namespace quorin
