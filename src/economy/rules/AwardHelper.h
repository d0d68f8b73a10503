#pragma once

#include "economy/goods/Goods.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// Puts awards into the bag, and into words. Only bag items can be awarded.
/// `ToGoods` turns a table's awards into the goods that these take.
class AwardHelper {
public:
    /// Makes one entry's text from its icon and its count.
    using EntryFormat = std::function<std::string(const std::string& icon, const std::string& count)>;

    static void GetAwardByGoods(const IGoods& award);
    static void GetAwardByConfig(const IAwardConfig& award) { GetAwardByGoods(ToGoods(award)); }
    static void GetAwardsByGoods(const std::vector<DefaultGoods>& awards);
    template <std::ranges::range List>
    static void GetAwardsByConfig(const List& awards) {
        GetAwardsByGoods(ToGoods(awards));
    }
    static bool IsNull(const IGoods& goods) { return goods.IsEmptyGoods(); }

    /// The awards that are not empty, on one line. `format` gets the icon as markup; without one, an entry
    /// is the icon, a blank and the count.
    static std::string GetAwardsString(const std::vector<DefaultGoods>& awards, std::string_view split,
                                       const EntryFormat& format = {});
    /// "icon x5  icon x2".
    template <std::ranges::range List>
    static std::string GetAwardsMessage(const List& awards) {
        return GetAwardsString(ToGoods(awards), "  ", IconTimesCount);
    }

    /// The message of a claim: one entry per goods id, each followed by a blank. `handle_name_count` gets
    /// the icon's bare name.
    static std::string ConvertToMsgListByGoods(const std::vector<DefaultGoods>& awards,
                                               const EntryFormat& handle_name_count = {});
    template <std::ranges::range List>
    static std::string ConvertToMsgListByConfig(const List& awards,
                                                const EntryFormat& handle_name_count = {}) {
        return ConvertToMsgListByGoods(ToGoods(awards), handle_name_count);
    }

    /// One award as a line of a description, such as "Coins +50". `vipAchv` words members for an
    /// achievement.
    static std::string ConvertToString(const std::string& id, const std::string& count, bool vipAchv = false);
    static std::string ConvertToString(const IAwardConfig& award, bool vipAchv = false) {
        return ConvertToString(award.GetAwardGoodsID(), award.GetAwardGoodsCount(), vipAchv);
    }
    template <std::ranges::range List>
        requires std::derived_from<std::ranges::range_value_t<List>, IAwardConfig>
    static std::vector<std::string> ConvertToString(const List& awards, bool vipAchv = false) {
        std::vector<std::string> lines;
        for (const IAwardConfig& award : awards)
            lines.push_back(ConvertToString(award, vipAchv));
        return lines;
    }

private:
    static std::string IconTimesCount(const std::string& icon, const std::string& count) {
        return icon + " x" + count;
    }
};

/// A count as the player sees it: reputation and diamonds are shortened, as in "12.3K".
std::string ToCountText(std::string_view goodsID, const std::string& count);

} // namespace quorin
