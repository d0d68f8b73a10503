/*
 * Reads and changes the counts of the items in the player's bag, one item id at a time.
 * GoodsBagUtility hands out handles, and for a currency it first makes sure that the starting
 * amount was given. Later changes run through Set, which computes the new count, checks its range,
 * writes the save record, saves, tells the player and broadcasts the event, in that order. A
 * handle keeps no count, so two handles on one id see the same record.
 */
#include "economy/goods/GoodsBagUtility.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/operations/UseConsumeGoodsItemOperation.h"
#include "save/GameDataManager.h"
#include "save/KeyValueTools.h"
#include "save/records/progress/InBagItemUserData.h"

#include <algorithm>
#include <limits>

namespace quorin {

// An item without a record counts as 0, whatever the preferences say. With a record of 40 members
// and 55 in the preferences, the answer is 55.
std::int64_t BagGoodsOperation::GetGoodsCount() const {
    const InBagItemUserDataArgs* entry = GameDataManager::InBagItemUserData().Find(m_GoodsID);
    if (!entry)
        return 0;
    // The preferences keep the members too, so that a bag restored from a backup does not lose any.
    const std::int64_t atLeast = m_GoodsID == GoodsIDs::kVIP ? KeyValueTools::GetLong(m_GoodsID) : 0;
    return std::max(entry->Count, atLeast);
}

std::int64_t BagGoodsOperation::GetMaxCount() const {
    const InBagItemCfg* row = GameDataManager::InBagItemCfgs().FindConfig(m_GoodsID);
    // A missing row, or a MaxNumber of 0 or less, means no limit.
    return row && row->MaxNumber > 0 ? row->MaxNumber : std::numeric_limits<std::int64_t>::max();
}

bool BagGoodsOperation::Set(std::int64_t value, MathOperator op) const {
    if (!InBagItemUserData::CheckID(m_GoodsID))
        return false;
    InBagItemUserData& bag = GameDataManager::InBagItemUserData();
    const std::int64_t prev = bag.GetItemContByID(m_GoodsID);
    const std::int64_t current = MathTools::Calculate(prev, value, op);
    // Tested before the bag is touched, so a refusal leaves no trace: 90 plus 20 with a maximum of
    // 100 gives 110, and the count stays 90.
    if (current < 0 || current > GetMaxCount())
        return false;

    // Makes a record for an item that the player never had, so that Find has one to return. The 0
    // does not overwrite an existing count.
    bag.AddNewItem(m_GoodsID, 0);
    InBagItemUserDataArgs* entry = bag.Find(m_GoodsID);
    if (!entry || !entry->SetCount(current))
        return false;
    // Saved first: a listener that throws must not cost the player the change.
    if (saveData)
        bag.SaveData();
    ShowMessageIfNeed(prev, current);
    MEventCentre::Broadcast(MEventType::OnBagGoodsItemCountChanged,
                            OnBagGoodsItemCountChangedArgs{m_GoodsID, prev, current});
    return true;
}

bool BagGoodsOperation::UseItem(int count) const {
    // An id without a config row is refused before the operation is built.
    return GameDataManager::InBagItemCfgs().FindConfig(m_GoodsID) &&
           UseConsumeGoodsItemOperation(m_GoodsID, count).Use();
}

BagGoodsOperation BagGoodsOperation::CheckID(std::int64_t defaultCount) const {
    if (InBagItemUserData::CheckID(m_GoodsID))
        GameDataManager::InBagItemUserData().AddNewItem(m_GoodsID, defaultCount);
    return *this;
}

void BagGoodsOperation::ShowMessageIfNeed(std::int64_t prev, std::int64_t current) const {
    if (!showMessage)
        return;
    const std::string name = ToLanguage(GameDataManager::InBagItemCfgs().FindConfig(m_GoodsID)->NameID);
    // The sign is in the text and the difference is taken the other way round for a loss: from 10
    // to 7 prints "-3", not "--3".
    TellPlayer(current > prev ? Format("{0} +{1}", name, current - prev)
                              : Format("{0} -{1}", name, prev - current));
}

BagGoodsOperation GoodsBagUtility::Coin() {
    return GetGoods(GoodsIDs::kCoin).CheckID(GameDataManager::GameSetting().DefaultCoins);
}

BagGoodsOperation GoodsBagUtility::VIP() {
    return GetGoods(GoodsIDs::kVIP).CheckID(GameDataManager::GameSetting().DefaultVIP);
}

BagGoodsOperation GoodsBagUtility::Exp() {
    return GetGoods(GoodsIDs::kExp).CheckID(GameDataManager::GameSetting().DefaultExp);
}

BagGoodsOperation GoodsBagUtility::Chip() {
    return GetGoods(GoodsIDs::kChip).CheckID(GameDataManager::GameSetting().DefaultChip);
}

BagGoodsOperation GoodsBagUtility::VipGold() {
    return GetGoods(GoodsIDs::kVipGold).CheckID(0);
}

BagGoodsOperation GoodsBagUtility::MOBADebris() {
    return GetGoods(GoodsIDs::kMOBADebris).CheckID(0);
}

BagGoodsOperation GoodsBagUtility::Reputation() {
    return GetGoods(GoodsIDs::kReputation).CheckID(0);
}

BagGoodsOperation GoodsBagUtility::Diamond() {
    return GetGoods(GoodsIDs::kDiamond).CheckID(0);
}

// Currencies go through their accessors so that the starting amount comes before any change. With
// DefaultCoins at 100, a first award of 50 makes 150; plain GetGoods would create the record at 0,
// and the 100 would never be given.
BagGoodsOperation GoodsBagUtility::Item(const std::string& id) {
    using Accessor = BagGoodsOperation (*)();
    const std::pair<std::string_view, Accessor> currencies[] = {
        {GoodsIDs::kCoin, Coin},
        {GoodsIDs::kVIP, VIP},
        {GoodsIDs::kExp, Exp},
        {GoodsIDs::kChip, Chip},
        {GoodsIDs::kVipGold, VipGold},
        {GoodsIDs::kMOBADebris, MOBADebris},
        {GoodsIDs::kReputation, Reputation},
        {GoodsIDs::kDiamond, Diamond},
    };
    for (const auto& [currency, accessor] : currencies) {
        // The string_view makes this a comparison of text, not of pointers.
        if (currency == id)
            return accessor();
    }
    return GetGoods(id);
}

void GoodsBagUtility::Clear() {
    // GetGoodsCount takes the larger of record and copy, so a leftover 55 would lift a new game's
    // count to 55.
    KeyValueTools::SetLong(GoodsIDs::kVIP, 0);
}

} // namespace quorin
