/*
 * Adds awards to the player's bag and words them as icon lists, claim messages or description
 * lines. Table awards are converted to DefaultGoods first, so the list methods here work on goods
 * alone. The two icon texts treat a list differently: GetAwardsString skips empty goods and keeps
 * duplicates apart, while ConvertToMsgListByGoods merges the entries of one goods id.
 */
#include "economy/rules/AwardHelper.h"

#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "core/text/RichText.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"

namespace quorin {

namespace {

/// The id of the sentence that announces a currency; empty for other goods.
std::string_view CurrencyAwardTextID(std::string_view goodsID, bool vipAchv) {
    // Built on each call because the row for kVIP depends on vipAchv. The returned view stays
    // valid afterwards, as it points to a string literal and not into the array.
    const std::pair<std::string_view, std::string_view> textIDs[] = {
        {GoodsIDs::kCoin, "Common_Awards_Coins_Format1"},
        {GoodsIDs::kMOBADebris, "AddDebris_Format1"},
        {GoodsIDs::kExp, "Common_Awards_Exp_Format1"},
        {GoodsIDs::kVipGold, "AddCoin_Format1"},
        {GoodsIDs::kReputation, "AddReputation_Format1"},
        {GoodsIDs::kDiamond, "AddDiamond_Format1"},
        {GoodsIDs::kVIP, vipAchv ? "achv_AddVIP_Format1" : "Addmember_Format1"},
    };
    for (const auto& [id, textID] : textIDs) {
        if (id == goodsID)
            return textID;
    }
    return {};
}

} // namespace

std::string ToCountText(std::string_view goodsID, const std::string& count) {
    return GoodsIDs::IsBigNumber(goodsID) ? ToBigNumStr(count) : count;
}

void AwardHelper::GetAwardByGoods(const IGoods& award) {
    GoodsBagUtility::Item(award.GetGoodsID()).Add(ToGoods(award).Count());
}

void AwardHelper::GetAwardsByGoods(const std::vector<DefaultGoods>& awards) {
    for (const DefaultGoods& award : awards)
        GetAwardByGoods(award);
}

std::string AwardHelper::GetAwardsString(const std::vector<DefaultGoods>& awards, std::string_view split,
                                         const EntryFormat& format) {
    std::string text;
    for (const DefaultGoods& award : awards) {
        if (IsNull(award))
            continue;
        // Testing the text so far, not the index, keeps a skipped first award from leaving a
        // leading separator.
        if (!text.empty())
            text += split;
        const std::string icon = ToSpriteText(award.GetIconResName());
        const std::string count = ToCountText(award.goodsID, award.goodsCount);
        text += format ? format(icon, count) : Format("{0} {1}", icon, count);
    }
    return text;
}

std::string AwardHelper::ConvertToMsgListByGoods(const std::vector<DefaultGoods>& awards,
                                                 const EntryFormat& handle_name_count) {
    std::string text;
    // Two awards of one id with counts 50 and 20 become a single entry of 70.
    for (const DefaultGoods& total : SumByGoodsID(awards)) {
        const std::string icon = total.GetIconResName();
        const std::string count = ToCountText(total.goodsID, total.goodsCount);
        text +=
            handle_name_count ? handle_name_count(icon, count) : IconTimesCount(ToSpriteText(icon), count);
        text += ' ';
    }
    return text;
}

std::string AwardHelper::ConvertToString(const std::string& id, const std::string& count, bool vipAchv) {
    if (const std::string_view textID = CurrencyAwardTextID(id, vipAchv); !textID.empty())
        return Format(ToLanguage(textID), ToCountText(id, count));
    // Ids in the currency table have returned by now, each with a sentence of its own. An id of
    // type Nil gives an empty text, and other goods read as name and count, such as "Name x2".
    if (GameDataManager::GoodsID2GoodsType(id) == GoodsTypeEnum::Nil)
        return {};
    return Format("{0} x{1}", DefaultGoods(id, count).GetGoodsName(), count);
}

} // namespace quorin
