/*
 * Picks the game that a customer wishes for at a PC, and works out how long a round takes and what
 * it pays. The constructor draws a wish from his liked games, then weighs it against the other
 * live wishes in a list shared through App. If too many of those want games the cafe lacks, he
 * settles for one that it owns. Time and payment are computed on request from the game's level
 * row, so they follow later changes.
 */
#include "characters/visit/CustomerBehaviour_UsePC_Model.h"

#include "characters/services/ExtraCoinsController.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AffectHelper.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/profile/InGameStatistics.h"
#include "save/records/progress/PcGameUserData.h"

#include <algorithm>

namespace quorin {

namespace {

constexpr int kMaxOtherHopelessWishes = 3;
constexpr float kDefaultPlayTime = 3;
constexpr float kShortestPlayTime = 0.1f;

/// One of the first customers passes over the first game while the cafe is new.
constexpr std::string_view kChoosyCustomer = "cus_1021";
constexpr std::string_view kFirstGame = "pcgame_1001";
constexpr std::int64_t kReceptionsOfNewCafe = 10;

// The references do not keep the models alive; those of ended visits turn null and are cleared out
// when the next wish is made.
struct LiveWishes {
    std::vector<Ref<const CustomerBehaviour_UsePC_Model>> usePCModels;
};

bool IsOwned(const std::string& gameID) {
    return GameDataManager::PcGameUserData().IsPurchased(gameID);
}

bool HasFewMembers() {
    return GoodsBagUtility::VIP().GetGoodsCount() <
           GameDataManager::GameSetting().Cus1021OnlyPlayPcgame1001_WhenVIPLessThan;
}

std::vector<std::string> LikedGames(const CustomerCfg& customer, bool isCafeNew) {
    std::vector<std::string> games = customer.LikeGameIDs;
    if (isCafeNew && customer.ID == kChoosyCustomer)
        std::erase(games, kFirstGame);
    // A customer who likes nothing but the first game keeps it, so a list that was not empty at
    // the start does not come back empty.
    return games.empty() ? customer.LikeGameIDs : games;
}

std::string AnyOwnedGame() {
    // The pick is null when no game has been bought, and the wish is then left empty.
    if (const PcGameUserDataArgs* game = GetRandElement(GameDataManager::PcGameUserData().GetAllPurchased()))
        return game->ID;
    LogError("未配置购买游戏，且当前已购买游戏数量为0");
    return {};
}

std::string GetNewHopeGameID(const CustomerCfg& customer) {
    if (customer.LikeGameIDs.empty())
        return AnyOwnedGame();
    // Either sign of a new cafe is enough: fewer than 10 receptions, or few members.
    const bool hasHadFewVisits = GameDataManager::InGameStatistics().receptionCusNum < kReceptionsOfNewCafe;
    return GetRandElement(LikedGames(customer, hasHadFewVisits || HasFewMembers()));
}

std::string GetBuyGameID(const CustomerCfg& customer) {
    if (customer.LikeGameIDs.empty())
        return AnyOwnedGame();
    // Receptions do not count here, so with enough members even the choosy customer may settle for
    // the first game during the first 10 receptions.
    const std::vector<std::string> games = LikedGames(customer, HasFewMembers());
    // Takes the first owned game in the order of his list, not a random one; an empty result means
    // that he likes nothing the cafe has.
    const auto owned = std::ranges::find_if(games, IsOwned);
    return owned == games.end() ? std::string() : *owned;
}

} // namespace

CustomerBehaviour_UsePC_Model::CustomerBehaviour_UsePC_Model(const CustomerCfg& customer)
    : curHopeGameID_(GetNewHopeGameID(customer)) {
    auto& others = App::Get<LiveWishes>().usePCModels;
    std::erase_if(others, [](const auto& other) { return !other; });
    // Ownership is looked up afresh, so buying a game at once frees the places of those who were
    // waiting for it.
    const auto hopeless =
        std::ranges::count_if(others, [](const auto& other) { return !other->IsGameOwned(); });
    // With three others hopeless he may still be the fourth; with four he has to make do.
    if (!IsGameOwned() && hopeless > kMaxOtherHopelessWishes)
        curHopeGameID_ = GetBuyGameID(customer);
    // An empty wish is not listed, so it takes no place from later customers.
    if (!curHopeGameID_.empty())
        others.emplace_back(this);
}

std::string CustomerBehaviour_UsePC_Model::GetGameName() const {
    const PcGameCfg* game = GameDataManager::PcGameCfgs().FindConfig(curHopeGameID_);
    return game ? ToLanguage(game->NameID) : std::string();
}

bool CustomerBehaviour_UsePC_Model::IsGameOwned() const {
    return IsOwned(curHopeGameID_);
}

float CustomerBehaviour_UsePC_Model::GetPlayTime(const HallDecorateCfg& pc, PcComponentBuff hardware) const {
    const GameLVs* level = PCGameDataGroup(curHopeGameID_).ConfigLv_;
    // A missing level row or an unreadable time counts as 3 s.
    float seconds = level ? ToFloat(level->PlayTime, kDefaultPlayTime) : kDefaultPlayTime;
    seconds *= 1 - AffectHelper::GetValueTotal(pc.Affects, AffectTypeEnum::PCUseTimeReduce) / 100;
    // The two percentages multiply. For 10 s, a PC reduction of 20 gives 8 s; hardware of 25 then
    // makes it 6 s as a buff, or 10 s as a debuff.
    seconds *= 1 + (hardware.isDebuff ? hardware.buffMul : -hardware.buffMul) / 100;
    // Reductions of 100 percent or more would give zero or a negative time, so a round keeps at
    // least 0.1 s.
    return std::max(seconds, kShortestPlayTime);
}

std::int64_t CustomerBehaviour_UsePC_Model::GetPayment() const {
    const GameLVs* level = PCGameDataGroup(curHopeGameID_).ConfigLv_;
    const std::int64_t coins = level ? ToLong(level->PayCoins) : 0;
    // The buff adds the sum to itself, so 50 coins become 100. Without a level row the round pays
    // 0.
    return ExtraCoinsController::Instance().GetIfBuff()
               ? MathTools::Calculate(coins, coins, MathOperator::Add)
               : coins;
}

} // namespace quorin
