/*
 * Carries out what the player does with his managers: hiring, raising a level, and filling,
 * swapping or ending a floor post. Each action runs its checks before it changes a record, and a
 * refusal may come without text. The hires draw a shard entry from a pool and hand it to
 * SubbranchFactory, while Grant turns shards into a new manager or into bag items. Posts live in
 * the saved `placing` list, and the hire limits in the daily record and `spClaimNeedNormal`.
 */
#include "subbranch/rivals/SubbranchShopManagerActions.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/ConsumeHelper.h"
#include "engine/base/Format.h"
#include "platform/analytics/MStatisticsHelper.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/managers/StackPop_SubbranchNewShopManagerUnlock.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/SubbranchPurchases.h"

#include <algorithm>
#include <cmath>

namespace quorin {

// Books the shards at once and leaves only the show for later: the returned function plays the
// sound and, for a known manager, opens the popup. Shards that belong to no manager go to the bag
// whole and get the sound alone. For a manager not yet owned, 5 shards hire him and put 4 in the
// bag, while the popup is still given the full 5.
std::function<void()> SubbranchShopManagerShards::Grant(const DefaultGoods& shards, bool isNormal,
                                                        bool isDouble) {
    const auto sound = [] { MAudioManager::Instance().PlaySound("SoundEffect_GetManager"); };
    const ShopManagerCfg* manager =
        GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(shards.goodsID);
    const std::int64_t count = shards.Count();
    if (!manager) {
        GetGoodsAwardsOperation::PutInBag({shards});
        return sound;
    }
    SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    SubbranchFindShopManagerInfo shown{.goodsId = shards.goodsID, .count = count};
    if (managers.HasShopManagerByID(manager->ID)) {
        GetGoodsAwardsOperation::PutInBag({shards});
        shown.isDebris = true;
        shown.isNormal = isNormal;
        shown.isDoubleDebris = isDouble;
    } else {
        // One shard is spent on the hire itself.
        managers.AddShopManager(manager->ID);
        GetGoodsAwardsOperation::PutInBag({DefaultGoods(shards.goodsID, count - 1)});
    }
    // Everything is captured by value, because the caller runs this after Grant has returned and
    // its locals are gone.
    return [sound, id = manager->ID, shown] {
        sound();
        StackPop_SubbranchNewShopManagerUnlock::Open(id, shown);
    };
}

namespace SubbranchShopManagerActions {

namespace {

constexpr float kAdTopUpShare = 0.7f;

DailySubbranchUserData& Daily() {
    return GameDataManager::DailyUserData().DailySubbranch_;
}

Outcome Refuse(std::string text) {
    return {.done = false, .message = std::move(text)};
}

// A player without managers gets the default one: the pool is replaced by a single entry, so the
// draw has no choice. That entry's count of 0 is raised to 1 below, since Grant spends one shard
// on the hire.
void ClaimHire(std::vector<SubbranchShopManagerDebrisModel> pool) {
    if (GameDataManager::SubbranchShopManagerUserData().mgrs.empty())
        pool = {{.DebrisID = Subbranch::Setting().DefaultShopManager, .Pow = 100, .count = 0}};
    if (const auto drawn = SubbranchShopManagerUtility::ChooseHire(pool))
        SubbranchFactory{}.AddAndShowGetItem(
            {DefaultGoods(drawn->DebrisID, std::max<std::int64_t>(drawn->count, 1))});
}

// Counts one ordinary hire towards the next boss hire and stops at 0, so extra hires are not
// banked. With `UnlockBossHire` at 5, seven ordinary hires after a boss hire leave the counter at
// 0, not at -2.
void LowerBossCount() {
    SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    if (managers.spClaimNeedNormal <= 0)
        return;
    --managers.spClaimNeedNormal;
    managers.SaveData();
}

std::vector<DefaultGoods> LevelUpGoods(const ShopManagerCfg_Lv& row) {
    return DefaultGoods::Parse({row.RankupGoodsID1, row.RankupGoodsCount1, row.RankupGoodsID2,
                                row.RankupGoodsCount2, row.RankupGoodsID3, row.RankupGoodsCount3});
}

/// A manager's next level, for the row's goods and diamonds.
class ManagerLevelUpPurchase final : public SubbranchDiamondPurchaseOperation {
public:
    // Keeps references, not copies, so the owned record and the level row must both stay in place
    // until the purchase is over.
    ManagerLevelUpPurchase(SubbranchShopManagerUserDataArgs& owned, const ShopManagerCfg_Lv& row)
        : SubbranchDiamondPurchaseOperation(row.LvUpDiamondPrice), m_Owned(owned), m_Row(row) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override {
        return {DefaultConditioin(m_Row.LevelUpcondition, m_Row.Value)};
    }

private:
    std::vector<DefaultGoods> OtherCosts() const override { return LevelUpGoods(m_Row); }

    // `m_Row` remains the row of the level being left, so its price and goods do not shift when
    // the level rises here.
    bool SetClaimGoods() override {
        ++m_Owned.level;
        Subbranch::SaveShopManagerUserData();
        return true;
    }

    SubbranchShopManagerUserDataArgs& m_Owned;
    const ShopManagerCfg_Lv& m_Row;
};

} // namespace

// The daily limit covers free and ad hires alike: with 5 hires left, 2 of them free, the next one
// leaves 4 and 1. Once the free ones are gone, only the daily count falls. Both counters are saved
// before the draw, so the hire is used up even if the pool yields nothing.
Outcome NormalHire() {
    DailySubbranchUserData& daily = Daily();
    if (daily.daytimesRemain <= 0)
        return Refuse(ToLanguage("今日次数已用完,请明日再来"));
    // A hire beyond the free ones is paid by an ad, which the screen plays before it calls this.
    if (daily.freetimesRemain > 0)
        --daily.freetimesRemain;
    --daily.daytimesRemain;
    GameDataManager::DailyUserData().SaveData();
    LowerBossCount();
    ClaimHire(SubbranchShopManagerUtility::GetDebrisPool1(false));
    MEventCentre::Broadcast(MEventType::OnInviteShopMgr);
    return {.done = true};
}

Outcome BossHire() {
    SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    if (managers.spClaimNeedNormal > 0)
        return Refuse(Format(ToLanguage("UI_ButtonHireTimes_Format1"), managers.spClaimNeedNormal));
    MStatisticsHelper::TD_Event("分店招聘", "招聘类型", "老板特招");
    // Reset and saved before the draw, so the next boss hire has to be earned again by ordinary
    // ones, whatever this draw brings.
    managers.spClaimNeedNormal = Subbranch::Setting().UnlockBossHire;
    managers.SaveData();
    if (const auto drawn =
            SubbranchShopManagerUtility::ChooseHire(SubbranchShopManagerUtility::GetDebrisPool2(false)))
        SubbranchFactory{}.AddAndShowGetItem(
            {DefaultGoods(drawn->DebrisID, std::max<std::int64_t>(drawn->count, 1))});
    return {.done = true};
}

bool CanTopUpByAd(const std::string& id) {
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    if (!owned || Daily().adLevelUpShopManagerDayCount <= 0)
        return false;
    const ShopManagerCfg_Lv* row = SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level);
    // A manager at his last level has no next row, so there is nothing for an ad to pay towards.
    if (!row || !SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level + 1))
        return false;
    const std::int64_t diamonds = GoodsBagUtility::Diamond().GetGoodsCount();
    // The product is cut to a whole number: a price of 100 gives a range of 70 to 99 diamonds, and
    // a price of 15 gives 10 to 14. A player who can pay in full is not offered the ad.
    const auto floor = static_cast<std::int64_t>(static_cast<float>(row->LvUpDiamondPrice) * kAdTopUpShare);
    const DefaultConditioin condition(row->LevelUpcondition, row->Value);
    return diamonds < row->LvUpDiamondPrice && diamonds >= floor &&
           ConditionHelper::IsMeetCondition(condition) && ConsumeHelper::CheckConsume(LevelUpGoods(*row));
}

Outcome LevelUp(const std::string& id, bool ads) {
    SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    if (!owned)
        return Refuse({});
    // The row of the current level holds the price of leaving it. A manager at level 3 of 5 pays
    // by row 3 and becomes level 4; at level 5 the lookup of row 6 gives null, which means the top
    // is reached.
    const ShopManagerCfg_Lv* row = SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level);
    if (!row || !SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level + 1))
        return Refuse(ToLanguage("已满级"));
    std::vector<DefaultGoods> costs = LevelUpGoods(*row);
    // With an ad the diamonds are left out of the check below, but the goods and the condition are
    // still required.
    if (!ads)
        costs.emplace_back(GoodsIDs::kDiamond, row->LvUpDiamondPrice);
    const DefaultConditioin condition(row->LevelUpcondition, row->Value);
    if (!ConditionHelper::IsMeetCondition(condition))
        return Refuse(ConditionHelper::ConvertToString(condition));
    // Tests the costs one by one to learn which falls short, since the message differs: a
    // manager's shards have their own text, and other costs get the one for diamonds.
    for (const DefaultGoods& cost : costs) {
        if (ConsumeHelper::CheckConsume(cost))
            continue;
        const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(cost.goodsID);
        return Refuse(ToLanguage(item && item->IsShopMgrDebris() ? "碎片不足" : "钻石不足"));
    }
    ManagerLevelUpPurchase purchase(*owned, *row);
    if (!(ads ? purchase.PurchaseByAds() : purchase.Purchase()))
        return Refuse({});
    if (ads && Daily().adLevelUpShopManagerDayCount > 0) {
        --Daily().adLevelUpShopManagerDayCount;
        GameDataManager::DailyUserData().SaveData();
    }
    MEventCentre::Broadcast(MEventType::OnLvUpShopMgr);
    // The purchase has already raised the level through `m_Owned`, so the new level is reported.
    MStatisticsHelper::TD_Event("店长升级", owned->id, owned->level);
    return {.done = true};
}

Outcome Assign(SubbranchCity city, int floor, const std::string& id) {
    if (!SubbranchShopManagerUtility::GetShopManagerUserData(id))
        return Refuse({});
    // A manager who already holds this very floor passes here and is refused by the next check,
    // which tells the player where he works.
    const SubbranchShopManagerPlacingModel here = Subbranch::GetUsingPlacingShopManager(city, floor);
    if (!here.IsNull && here.id != id)
        return Refuse({});
    if (const SubbranchShopManagerPlacingModel working = SubbranchShopManagerUtility::GetUsing(id);
        !working.IsNull)
        return Refuse(Format(ToLanguage("UI_Button_Working_Format1"), ToLanguage(EnumName(working.city))));
    GameDataManager::SubbranchShopManagerUserData().placing.push_back(
        {.city = std::string(EnumName(city)), .floor = floor, .id = id});
    Subbranch::SaveShopManagerUserData();
    return {.done = true};
}

Outcome Replace(SubbranchCity city, int floor, const std::string& next) {
    if (const SubbranchShopManagerPlacingModel working = SubbranchShopManagerUtility::GetUsing(next);
        !working.IsNull)
        return Refuse(Format(ToLanguage("UI_Button_Working_Format1"), ToLanguage(EnumName(working.city))));
    const SubbranchShopManagerPlacingModel current = Subbranch::GetUsingPlacingShopManager(city, floor);
    auto& placing = GameDataManager::SubbranchShopManagerUserData().placing;
    // The post is found through the manager who holds it. That relies on one post per manager,
    // which Assign and Replace keep by refusing anyone already at work. An empty floor matches no
    // record and ends in the logged refusal.
    const auto record = std::ranges::find_if(
        placing, [&](const auto& each) { return !current.IsNull && each.id == current.id; });
    if (record == placing.end() || !SubbranchShopManagerUtility::GetShopManagerUserData(next)) {
        LLog::e("分店", "替换 " + current.id + " => " + next + " 失败");
        return Refuse({});
    }
    // Only the name on the post changes; its city and floor stay, so the floor is not vacant in
    // between.
    record->id = next;
    Subbranch::SaveShopManagerUserData();
    return {.done = true, .message = ToLanguage("替换成功")};
}

Outcome Dismiss(const std::string& id) {
    auto& placing = GameDataManager::SubbranchShopManagerUserData().placing;
    const auto record = std::ranges::find_if(placing, [&](const auto& each) { return each.id == id; });
    if (record == placing.end()) {
        LLog::e("分店", "卸任 " + id + " 失败");
        return Refuse({});
    }
    // With the record gone, GetUsing finds no post for him, so he can be assigned or swapped in
    // elsewhere.
    placing.erase(record);
    Subbranch::SaveShopManagerUserData();
    return {.done = true, .message = ToLanguage("卸任成功")};
}

} // namespace SubbranchShopManagerActions

} // namespace quorin
