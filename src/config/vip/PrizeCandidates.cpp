/*
 * Builds the list of prizes from which a wheel may be filled. The game's rows are copied from the
 * table, sorted by facility group and split into plain candidates, VIP room materials and
 * specials. Random picks from the last two and the practice awards of a tournament are then
 * appended, and the whole is sorted by priority. Day limits, bag and decorations are read afresh
 * at each call, so a result should not be kept for later. Because the rows are copies, changing a
 * priority here leaves the table as it was.
 */
#include "config/vip/PrizeCandidates.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/MaterialNeed.h"
#include "config/settings/GameSettings.h"
#include "config/vip/VipGameCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"

#include <algorithm>

namespace quorin {

namespace {

using Prize = VipGameLotteryCfg;
using Prizes = std::vector<Prize>;

// A row with this priority is no candidate by itself: it joins the pool from which AddSpecialPrize
// takes one.
constexpr int kSpecialPriority = -2;
constexpr int kChosenSpecialPriority = 1;
constexpr int kMaxHallMaterials = 2;
constexpr std::size_t kMaxVipRoomMaterials = 3;

/// The number in a facility group's name: 3 for "Type3".
int GroupNumber(const Prize& prize) {
    // Digits are kept wherever they stand, so "Type12" gives 12 and sorts after "Type3", which a
    // comparison of the texts would reverse.
    std::string digits = prize.UnlockValue;
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return ToInt(digits);
}

/// Lower facility groups come first, so that their materials get the few places.
Prizes PrizesOfGame(const VipGameLotteryCfgs& table, std::string_view gameID) {
    Prizes prizes;
    if (const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(gameID)) {
        for (const std::string& id : game->LotteryIDs) {
            if (const Prize* prize = table.FindConfig(id))
                prizes.push_back(*prize);
        }
    }
    // Stable, so rows of one group keep the order of the game's LotteryIDs.
    std::ranges::stable_sort(prizes, {}, GroupNumber);
    return prizes;
}

std::int64_t CostIn(const HallDecorateCfg& decoration, const std::string& goodsID) {
    std::int64_t total = 0;
    for (const CfgAwards& cost : decoration.BuyConsumes)
        total += cost.GoodsID == goodsID ? cost.GoodsCount : 0;
    return total;
}

// Sums the cost over the whole group, bought or not, and stays silent for goods that the group
// does not cost.
void LogGroupNeed(const std::vector<const HallDecorateCfg*>& group, const std::string& goodsID) {
    std::int64_t total = 0;
    for (const HallDecorateCfg* decoration : group)
        total += CostIn(*decoration, goodsID);
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(goodsID);
    if (item && total > 0)
        LLog::d(Format("==包间抽奖物品:{0} 需要的数量:{1}", ToLanguage(item->NameID), total));
}

/// A material is worth winning once the player has begun its group or can see a use for it in the
/// shop, and until the bag holds enough.
bool IsHallMaterialWanted(const Prize& prize) {
    const auto group = GameDataManager::HallDecoratCfgs().GetDecorateCfgsByType(prize.UnlockValue);
    LogGroupNeed(group, prize.GoodsID);

    const bool isInSight = std::ranges::any_of(group, [&](const HallDecorateCfg* decoration) {
        const auto state = GameDataManager::HallDecorationUserData().CheckState(decoration->ID);
        return IsDecorationBought(*decoration) ||
               (state == HallDecStateEnum::NeedBuy && CostIn(*decoration, prize.GoodsID) > 0);
    });
    // With 5 still needed, a bag of 4 keeps the prize and a bag of 5 drops it.
    const auto need = UnboughtNeed(group, prize.GoodsID);
    return isInSight && need && *need > HeldInBag(prize.GoodsID) && !HasReachedDayLimit(prize);
}

struct SortedPrizes {
    Prizes candidates;
    Prizes vipRoomMaterials;
    Prizes specials;
};

// The order of the tests matters: a special stays a special whatever its goods are, and money is
// never treated as a material, even in a row of the VIP room group.
SortedPrizes SortOut(const Prizes& prizes) {
    SortedPrizes sorted;
    int hallMaterials = 0;
    for (const Prize& prize : prizes) {
        const bool isMoney = prize.GoodsID == GoodsIDs::kVipGold || prize.GoodsID == GoodsIDs::kCoin;
        if (prize.Priority == kSpecialPriority) {
            sorted.specials.push_back(prize);
        } else if (!isMoney && prize.UnlockCondition == HallDecoratCfgs::kVipRoomGroup) {
            if (GameDataManager::HallDecoratCfgs().VipDecCanNeedGoods(prize.GoodsID))
                sorted.vipRoomMaterials.push_back(prize);
        } else if (isMoney || prize.UnlockValue.empty()) {
            sorted.candidates.push_back(prize);
        } else if (IsHallMaterialWanted(prize) && hallMaterials < kMaxHallMaterials) {
            // The rows arrive sorted by group, so the first two wanted ones take the places and
            // later ones are left out.
            ++hallMaterials;
            sorted.candidates.push_back(prize);
        }
    }
    return sorted;
}

void AddVipRoomMaterials(Prizes& candidates, Prizes materials) {
    RandomSortList(materials);
    // This can only shrink the list: 5 shuffled materials become 3, while 2 stay 2.
    materials.resize(std::min(materials.size(), kMaxVipRoomMaterials));
    candidates.insert(candidates.end(), materials.begin(), materials.end());
}

void AddSpecialPrize(Prizes& candidates, Prizes specials) {
    RandomSortList(specials);
    // The first special in shuffled order that is still under its day limit is taken. When all
    // have reached it, no special is added.
    const auto special = std::ranges::find_if_not(specials, HasReachedDayLimit);
    if (special == specials.end())
        return;
    // Raised from -2, so that the final sort puts it ahead of rows of priority 0 instead of behind
    // them.
    special->Priority = kChosenSpecialPriority;
    candidates.push_back(*special);
}

int PracticePrizeCount(const ESportsMatchCfg_Practice& entry) {
    const int ratio = GameDataManager::GameSetting().LotterAwardRatio;
    // Guards the division and the access to the first count. Otherwise the quotient is rounded
    // down but kept at 1 or more: with a ratio of 10, "25" gives 2 and "5" gives 1.
    if (ratio <= 0 || entry.RandomCount.empty())
        return 1;
    return std::max(ToInt(entry.RandomCount.front()) / ratio, 1);
}

void AddPracticePrizes(Prizes& candidates) {
    const ESportsMatchCfg* tournament = GameDataManager::ESportsMatchCfgs().FindConfig(
        GameDataManager::ESportsMatchUserData().GetMaxMatchID());
    if (!tournament)
        return;

    auto entries = tournament->GetPracticesByID();
    RandomSortList(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& goodsID = entries[i]->MayGetGoods;
        if (entries[i]->IsShow <= 0 || goodsID == GoodsIDs::kCoin || goodsID == GoodsIDs::kVIP ||
            goodsID == GoodsIDs::kExp)
            continue;
        Prize& prize = candidates.emplace_back();
        // The index keeps the IDs of these awards distinct within one call. FillWheel counts
        // repeats by ID, so with a MaxRepet of 1 each award takes at most one slot.
        prize.ID = Format("MatchesAwards{0}1", i);
        prize.GoodsID = goodsID;
        prize.AwardNum = PracticePrizeCount(*entries[i]);
        prize.MaxRepet = 1;
    }
}

} // namespace

bool HasReachedDayLimit(const VipGameLotteryCfg& prize) {
    // A DayLimit of 0 means no limit. Wins are looked up by goods, so rows with the same goods
    // share one count.
    return prize.DayLimit != 0 &&
           GameDataManager::VipGameLotteryGetItemUserData().GetAlreadyNum(prize.GoodsID) >= prize.DayLimit;
}

std::vector<VipGameLotteryCfg> ChoosePrizeCandidates(const VipGameLotteryCfgs& table,
                                                     std::string_view gameID) {
    auto [candidates, vipRoomMaterials, specials] = SortOut(PrizesOfGame(table, gameID));
    AddVipRoomMaterials(candidates, std::move(vipRoomMaterials));
    AddSpecialPrize(candidates, std::move(specials));
    AddPracticePrizes(candidates);
    // Sorting waits until every source has been added. Being stable, it keeps the order of
    // appending among equal priorities: plain prizes, VIP room materials, the special, practice
    // awards.
    std::ranges::stable_sort(candidates, std::greater(), &Prize::Priority);
    return candidates;
}

} // namespace quorin
