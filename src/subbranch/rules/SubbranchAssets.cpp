/*
 * Lists the assets of a shop page as ready-to-show cells and sells them for diamonds. GetPage
 * joins each table row with its unlock condition and the player's ownership; the cell it yields is
 * what Buy and LockText take. A cell is a snapshot, so ownership is asked again from the saved
 * record at the moment of buying.
 */
#include "subbranch/rules/SubbranchAssets.h"

#include "config/subbranch/SubbranchAssetsCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/DefaultConditioin.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchPurchases.h"

#include <algorithm>

namespace quorin {

namespace {

/// An asset: owned from now on, and its reputation at once.
class AssetPurchase final : public SubbranchDiamondPurchaseOperation {
public:
    // The cell is kept by reference and must outlive the purchase; Buy runs it within a single
    // expression.
    explicit AssetPurchase(const SubbranchAssetsViewModel& cell)
        : SubbranchDiamondPurchaseOperation(cell.itemPrice), m_Cell(cell) {}

private:
    // Ownership comes from the record and not from the cell's hasBuy, which may date from before
    // an earlier purchase of the same asset.
    bool IsMeetExtractConditions(bool /*showMessage*/) override {
        return !m_Cell.isLocking && !SubbranchAssetsUtility::IsOwned(m_Cell.itemID);
    }

    // Ownership is recorded and saved before the reputation goes into the bag, so the asset is
    // already owned when the award arrives.
    bool SetClaimGoods() override {
        GameDataManager::SubbranchUserData().assets.push_back({.id = m_Cell.itemID});
        Subbranch::SaveMainUserData();
        GetGoodsAwardsOperation::PutInBag({DefaultGoods(GoodsIDs::kReputation, m_Cell.itemAward)});
        return true;
    }

    const SubbranchAssetsViewModel& m_Cell;
};

} // namespace

// The pointers lead into the config list itself, so they are good only while that list stays as it
// is. A row with an empty ID is logged but still returned.
std::vector<const SubbranchAssetsCfg*> SubbranchAssetsUtility::GetAssetsConfigByPageType(int page) {
    std::vector<const SubbranchAssetsCfg*> rows;
    const auto& all = GameDataManager::SubbranchAssetsCfgs().DesList();
    for (std::size_t position = 0; position < all.size(); ++position) {
        if (all[position].ID.empty())
            LLog::w("分店", Format("获取资产配置时 遍历到ID为空的单位 {0}", position));
        if (all[position].Page == page)
            rows.push_back(&all[position]);
    }
    return rows;
}

bool SubbranchAssetsUtility::IsOwned(const std::string& id) {
    const auto& owned = GameDataManager::SubbranchUserData().assets;
    return std::ranges::any_of(owned, [&](const SubbranchUserData_Assets& asset) { return asset.id == id; });
}

std::vector<SubbranchAssetsViewModel> SubbranchAssetsUtility::GetPage(int page) {
    std::vector<SubbranchAssetsViewModel> cells;
    for (const SubbranchAssetsCfg* row : GetAssetsConfigByPageType(page)) {
        SubbranchAssetsViewModel cell{
            .itemID = row->ID,
            .itemNameID = row->ItemName,
            .itemIntroduceID = row->Introduce,
            .itemAward = row->AwardReputation,
            .itemPrice = row->ItemPrice,
            .resIconName = row->IconName,
            .conditionType = row->UnlockCondition,
            .conditionValues = row->UnlockNeedProgress,
        };
        const DefaultConditioin condition(cell.conditionType, cell.conditionValues);
        // An asset without a condition is open from the start; otherwise it stays locked until the
        // condition is met.
        cell.isLocking =
            !ConditionHelper::IsConditionNull(condition) && !ConditionHelper::IsMeetCondition(condition);
        cell.hasBuy = IsOwned(cell.itemID);
        cells.push_back(std::move(cell));
    }
    // Buyable assets come first, then locked, then owned ones. Ownership is tested first, so an
    // owned asset goes last even if its condition is not met now.
    const auto group = [](const SubbranchAssetsViewModel& cell) {
        return cell.hasBuy ? 2 : cell.isLocking ? 1 : 0;
    };
    // The stable sort keeps table order within a group: owned A, open B, locked C, open D become
    // B, D, C, A.
    std::ranges::stable_sort(cells, {}, group);
    return cells;
}

SubbranchAssetsUtility::Purchase SubbranchAssetsUtility::Buy(const SubbranchAssetsViewModel& cell) {
    if (cell.isLocking)
        return Purchase::Locked;
    if (IsOwned(cell.itemID))
        return Purchase::AlreadyOwned;
    // Locked and owned are ruled out above, so a purchase that fails here is reported as a lack of
    // diamonds.
    return AssetPurchase(cell).Purchase() ? Purchase::Bought : Purchase::DiamondsShort;
}

std::string SubbranchAssetsUtility::LockText(const SubbranchAssetsViewModel& cell) {
    if (cell.conditionValues.empty())
        return {};
    // The first condition value is read as a city's enum number, whatever the condition type, and
    // that city's name fills the text. Without values there is nothing to name, and the text is
    // empty.
    const auto city = static_cast<SubbranchCity>(ToInt(cell.conditionValues.front()));
    return Format(ToLanguage("UI_MessageUnlockStaff_Format1"), ToLanguage(EnumName(city)));
}

} // namespace quorin
