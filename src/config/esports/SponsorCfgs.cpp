/*
 * Picks the sponsors for a claim. GetRandSponsor narrows the table to one kind and has DrawSponsor
 * fill each place by weight, throwing back shards when the claim may not take another. GivesShard
 * decides what a shard is by looking up the sponsor's goods in InBagItemCfgs, so the draw depends
 * on that table too.
 */
#include "config/esports/SponsorCfgs.h"

#include "config/hall/InBagItemCfgs.h"
#include "core/log/LLog.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"

namespace quorin {

namespace {

/// Shards may hold all the weight, and then no number of tries finds anything else.
constexpr int kMaxTriesPerSponsorPlace = 1000;

// A sponsor whose `GoodsID` matches no bag item counts as giving no shard.
bool GivesShard(const SponsorCfg* sponsor) {
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(sponsor->GoodsID);
    return item && item->IsShopMgrDebris();
}

// Null means that every try hit a shard while `mayBeShard` was false.
const SponsorCfg* DrawSponsor(const std::vector<const SponsorCfg*>& candidates, bool mayBeShard) {
    for (int tries = 0; tries < kMaxTriesPerSponsorPlace; ++tries) {
        const SponsorCfg* sponsor = MathTools::ChooseDataByWeight(candidates);
        if (mayBeShard || !GivesShard(sponsor))
            return sponsor;
    }
    return nullptr;
}

} // namespace

int SponsorCfg::GetPow() const {
    // Unlike other cells, a weight with a fraction is refused rather than cut.
    return Pow.find('.') == std::string::npos ? ToInt(Pow) : 0;
}

bool SponsorCfg::IsType(ESportsSponsorType type) const {
    return SponsorType == EnumName(type);
}

std::vector<const SponsorCfg*> SponsorCfgs::GetRandSponsor(ESportsSponsorType type, int needCount) const {
    const auto candidates = Where([&](const Row& row) { return row.IsType(type); });
    if (candidates.empty() && needCount > 0) {
        LLog::e(kConfigLogTag, Format("No sponsor of the kind {0}", EnumName(type)));
        return {};
    }

    // Also true for an empty list, but then `needCount` is 0 or less and the loop never runs.
    const bool hasOnlyShards = std::ranges::all_of(candidates, GivesShard);
    std::vector<const SponsorCfg*> drawn;
    while (std::ssize(drawn) < needCount) {
        // Checked anew for each place: once a shard is drawn, later places refuse them, unless the
        // kind has only shards.
        const Row* sponsor =
            DrawSponsor(candidates, hasOnlyShards || std::ranges::none_of(drawn, GivesShard));
        if (!sponsor)
            break;
        drawn.push_back(sponsor);
    }
    return drawn;
}

} // namespace quorin
