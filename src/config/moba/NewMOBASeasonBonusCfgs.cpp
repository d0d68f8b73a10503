/*
 * Chooses the goods of a season bonus bracket once, saves them in the player's MOBA record and
 * returns the saved list from then on. Materials are limited by an allowance that the brackets
 * share, based on what the player's decorations still need.
 */
#include "config/moba/NewMOBASeasonBonusCfgs.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/MaterialNeed.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"

namespace quorin {

namespace {

using BonusItem = NewMOBASeasonBonusCfg_ItemList;

struct SeasonMaterialNeeds {
    std::map<std::string, std::int64_t> byGoodsID;
};

/// What is left of the season's allowance for the item's material. Null when the item's decorations
/// need none of it, or the allowance is used up.
std::int64_t* FindAllowance(const BonusItem& item) {
    std::vector<const HallDecorateCfg*> decorations;
    for (const std::string& id : item.HallDecFind) {
        // Ids without a decoration row are skipped.
        if (const HallDecorateCfg* decoration = GameDataManager::HallDecoratCfgs().FindConfig(id))
            decorations.push_back(decoration);
    }
    const auto need = UnboughtNeed(decorations, item.GoodsID);
    if (!need)
        return nullptr;

    const std::int64_t lacking = *need - HeldInBag(item.GoodsID);
    // try_emplace keeps an existing entry. If 30 were lacking at first and 20 have been given, 10
    // remain, however often this runs. The returned pointer stays valid while other materials are
    // added, because std::map does not move its elements.
    std::int64_t& allowance =
        NewMOBASeasonBonusCfg::needDic().try_emplace(item.GoodsID, lacking).first->second;
    return lacking > 0 && allowance > 0 ? &allowance : nullptr;
}

std::vector<DefaultGoods> ChooseBonusGoods(const NewMOBASeasonBonusCfg& bracket) {
    const int showCount = ToInt(bracket.ShowCount);
    std::vector<DefaultGoods> goods;
    for (const BonusItem& item : bracket.ItemList) {
        const bool isMaterial = !item.HallDecFind.empty();
        // Asked even for a full bracket: the first item that names a material fixes its allowance.
        std::int64_t* allowance = isMaterial ? FindAllowance(item) : nullptr;
        // With a ShowCount of 2, sizes 0, 1 and 2 pass, so up to three goods are chosen.
        if (std::ssize(goods) > showCount || (isMaterial && !allowance))
            continue;

        const std::int64_t count = ToLong(item.Value);
        goods.emplace_back(item.GoodsID, count);
        // May go below zero: an allowance of 5 and a count of 20 leave -15, and the next item with
        // this material is then skipped.
        if (allowance)
            *allowance -= count;
    }
    return goods;
}

} // namespace

std::map<std::string, std::int64_t>& NewMOBASeasonBonusCfg::needDic() {
    return App::Get<SeasonMaterialNeeds>().byGoodsID;
}

std::vector<DefaultGoods> NewMOBASeasonBonusCfg::GetGoods() const {
    MOBAUserData& record = GameDataManager::MOBAUserData();
    // Once saved, neither the bag nor the allowance affects this bracket's goods.
    if (const auto* fixed = record.GetAwardGoodsById(ID))
        return fixed->goods;

    NewMOBARankAward award;
    award.ID = ID;
    award.goods = ChooseBonusGoods(*this);
    record.fixedRankAward.push_back(award);
    record.SaveData();
    return award.goods;
}

} // namespace quorin
