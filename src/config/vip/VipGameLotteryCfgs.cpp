/*
 * Turns prize candidates into a wheel of the requested size, and a prize row into an award with an
 * amount. Generate takes the sorted candidates, fills the slots in that order, round after round,
 * and shuffles the outcome. GenerateAward works out the amount only when it is called, so one row
 * can yield more as income or membership grows.
 */
#include "config/vip/VipGameLotteryCfgs.h"

#include "config/rules/RuleEnums.h"
#include "config/settings/GameSettings.h"
#include "config/vip/PrizeCandidates.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/AffectHelper.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"

#include <algorithm>
#include <map>

namespace quorin {

namespace {

// Ends the rounds when no candidate can fill another slot. It also bounds repeats: a lone
// candidate without a MaxRepet fills at most 100 slots.
constexpr int kMaxFillPasses = 100;
constexpr float kPercentOfMembers = 0.01F;

/// At least one: a young cafe's wheel would otherwise offer prizes of nothing.
std::int64_t ScaledPrize(GameSetting::PrizeScale scale, float measure) {
    // With a factor of 0.5 and a cap of 100, a measure of 300 gives 100, 60 gives 30 and 1 gives
    // 1.
    return std::max<std::int64_t>(1,
                                  SaturatingCast<std::int64_t>(std::min(scale.factor * measure, scale.cap)));
}

float IncomeOf(AffectTypeEnum effect) {
    return static_cast<float>(AffectHelper::GetPurchasedAwardTotal(effect));
}

std::int64_t PrizeCount(const VipGameLotteryCfg& prize) {
    if (prize.GoodsID == GoodsIDs::kVipGold)
        return ScaledPrize(App::Get<GameSettings>().Setting().lotterycoin,
                           IncomeOf(AffectTypeEnum::vipPlaceAward));
    if (prize.GoodsID == GoodsIDs::kCoin)
        return ScaledPrize(App::Get<GameSettings>().Setting().lotterygold,
                           IncomeOf(AffectTypeEnum::placeAward));
    if (prize.GoodsID == GoodsIDs::kVIP)
        return ScaledPrize(App::Get<GameSettings>().Setting().lotteryVIP,
                           static_cast<float>(GoodsBagUtility::VIP().GetGoodsCount()) * kPercentOfMembers);
    return prize.AwardNum < 0 ? 1 : prize.AwardNum;
}

/// Goes round the candidates until the wheel is full or none may repeat.
std::vector<VipGameLotteryCfg> FillWheel(const std::vector<VipGameLotteryCfg>& candidates, int slots) {
    std::vector<VipGameLotteryCfg> wheel;
    std::map<std::string, int> timesByID;
    for (int pass = 0; pass < kMaxFillPasses; ++pass) {
        for (const VipGameLotteryCfg& prize : candidates) {
            if (std::ssize(wheel) == slots)
                return wheel;
            // Only rows with a positive MaxRepet are counted: one of 2 is placed in the first two
            // rounds and skipped afterwards.
            if (!HasReachedDayLimit(prize) &&
                (prize.MaxRepet <= 0 || ++timesByID[prize.ID] <= prize.MaxRepet))
                wheel.push_back(prize);
        }
    }
    return wheel;
}

} // namespace

std::optional<DefaultAward> VipGameLotteryCfg::GenerateAward() const {
    if (GoodsID.empty())
        return std::nullopt;
    return DefaultAward(GoodsID, std::to_string(PrizeCount(*this)));
}

std::vector<VipGameLotteryCfg> VipGameLotteryCfgs::Generate(std::string_view gameID, int needTotal) const {
    // A negative count never equals the wheel's size, so without the reset FillWheel would run
    // through all its rounds.
    if (needTotal < 0) {
        LLog::e("", Format("生成奖池参数异常 neetTotal={0}", needTotal));
        needTotal = 0;
    }

    auto wheel = FillWheel(ChoosePrizeCandidates(*this, gameID), needTotal);
    // Shuffling has to follow the filling, because the order of the candidates decides which of
    // them get a slot when slots are few.
    RandomSortList(wheel);
    if (std::ssize(wheel) != needTotal)
        LLog::e("包间游戏抽奖", Format("vip游戏奖池 奖励生成数量 不符合需要 needTotal={0}, result.count={1}",
                                       needTotal, wheel.size()));
    return wheel;
}

} // namespace quorin
