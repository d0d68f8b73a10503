/*
 * Stateless sums shared by the mini games' models: what a coin is worth, and how progress compares
 * with a ladder of marks that earn spins.
 */
#include "minigames/framework/MiniGameRules.h"

#include "config/vip/VipGameCfgs.h"
#include "core/text/Conversions.h"
#include "engine/base/Saturate.h"

#include <algorithm>

namespace quorin::MiniGameRules {

std::vector<DefaultGoods> VipCoinsAward(std::int64_t coins) {
    return {DefaultGoods("goods_coin", coins)};
}

int CoinWorth(const VipGameCfg* row, std::int32_t vipIncomePerMinute) {
    if (!row)
        return 1;
    // A factor of 0.5 at an income of 30 gives 15; a product below 1 is raised to 1.
    const float worth = std::max(row->CoinValue * static_cast<float>(vipIncomePerMinute), 1.0f);
    return SaturatingCast<int>(worth);
}

std::vector<int> ParseLadder(const std::vector<std::string>& entries) {
    std::vector<int> ladder;
    ladder.reserve(entries.size());
    for (const std::string& entry : entries) {
        const std::optional<std::int64_t> mark = TryToLong(entry);
        ladder.push_back(mark ? SaturatingCast<int>(*mark) : 0);
    }
    return ladder;
}

int SpinsAt(const std::vector<int>& ladder, int progress) {
    // For the ladder 5, 10, 10, a progress of 10 gives 2 and a progress of 7 gives 0.
    return static_cast<int>(std::ranges::count(ladder, progress));
}

int RemainToNextMark(const std::vector<int>& ladder, int progress, bool orEqual) {
    if (ladder.empty())
        return 0;
    // Takes the first match in list order, so the marks must ascend. For 5, 10, 20 at progress 10
    // the remainder is 10, or 0 with `orEqual`; at 25 the last mark gives -5, raised to 0.
    const auto next =
        std::ranges::find_if(ladder, [&](int mark) { return orEqual ? mark >= progress : mark > progress; });
    const int mark = next != ladder.end() ? *next : ladder.back();
    return std::max(mark - progress, 0);
}

float ParamAt(const VipGameCfg& row, std::size_t index) {
    if (index >= row.GameParams.size())
        return 0;
    return ToFloat(row.GameParams[index]);
}

} // namespace quorin::MiniGameRules
