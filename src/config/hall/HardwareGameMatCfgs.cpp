/*
 * Maps a benchmark score to a row of odds and draws one material from it. FindConfigByScore picks
 * the row by IsRange, and GetGoodsByPowRandom draws on the row it is called on.
 */
#include "config/hall/HardwareGameMatCfgs.h"

#include "config/RowSearch.h"
#include "core/log/LLog.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "engine/base/Format.h"

#include <array>

namespace quorin {

bool HardwareGameMatCfg::IsRange(std::int64_t score) const {
    if (ScoreRange.size() != 2) {
        LLog::e("", ID + " 的ScoreRange不为2，请检查 ");
        return false;
    }
    const std::int64_t least = ToLong(ScoreRange[0]);
    const std::int64_t most = ToLong(ScoreRange[1]);
    // A reversed range is only logged here; no score can pass both comparisons below.
    if (most < least)
        LLog::e("", ID + " 的最大值小于最小值");
    return least <= score && score <= most;
}

DefaultGoods HardwareGameMatCfg::GetGoodsByPowRandom() const {
    struct Material {
        const char* goodsID;
        int count;
        int weight;

        // The weighted draw reads the weight under this name, as it does on SponsorCfg.
        int GetPow() const { return weight; }
    };
    const std::array materials{
        Material{"item2001", GoodsCount1, Pow1}, Material{"item2002", GoodsCount2, Pow2},
        Material{"item2003", GoodsCount3, Pow3}, Material{"item2004", GoodsCount4, Pow4}};

    const Material& found = MathTools::ChooseDataByWeight(materials);
    return DefaultGoods(found.goodsID, found.count);
}

const HardwareGameMatCfg* HardwareGameMatCfgs::FindConfigByScore(std::int64_t score) const {
    // Where rows 0 to 100 and 100 to 200 share an end, a score of 100 goes to the earlier row.
    const Row* band = FirstRow(DesList(), [&](const Row& row) { return row.IsRange(score); });
    if (!band)
        LLog::e("", Format("分数为{0}时 无法获得 硬件材料出现概率的配置", score));
    return band;
}

} // namespace quorin
