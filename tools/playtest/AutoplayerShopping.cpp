#include "playtest/Autoplayer.h"
#include "playtest/AutoplayerPace.h"

#include "characters/staff/HallStaffLevelUpPurchaseOperation.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/HallDecPurchaseOperation.h"
#include "economy/operations/HallPCGamePurchaseOperation.h"
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayerHands.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "save/records/vip/VipRoomUserData.h"

#include <cstdlib>
#include <span>

// What the steady player buys, and how his taps reach it in the menus.

namespace quorin {
namespace {

using autoplay::kLookSeconds;
using autoplay::kSlideSeconds;
/// How long he leaves be an offer that his taps did not reach.
constexpr double kForgetSeconds = 300;
/// How far he scrolls a list each way, in swipes of a third of the screen.
constexpr int kMostScrolls = 30;
/// How long a new PC component takes to be shown off, before its panel can be tapped away.
constexpr double kShowOffSeconds = 6;

/// The order of each decoration within its slot: a later one is a better one.
int TierOf(std::string_view id) {
    int tier = 0;
    const std::span rows(GameDataManager::HallDecoratCfgs().DesList());
    const auto row = std::ranges::find(rows, id, [](const auto& candidate) { return candidate.ID; });
    if (row == rows.end())
        return -1;
    for (auto earlier = rows.begin(); earlier != row; ++earlier)
        tier += earlier->DecType == row->DecType ? 1 : 0;
    return tier;
}

/// Whether nothing but coins stands between him and the purchase: its conditions are met and its other
/// goods are in the bag.
bool LacksOnlyCoins(const BasePurchaseOperation& purchase) {
    std::vector<DefaultConsume> rest;
    for (const DefaultConsume& cost : purchase.GetPurchaseConsume())
        if (cost.goodsID != GoodsIDs::kCoin)
            rest.push_back(cost);
    return BasePurchaseOperation::IsMeetCondition(purchase.GetPurchaseCondition(), false) &&
           BasePurchaseOperation::IsMeetConsume(rest, false);
}

int LevelAsked(const std::string& value) {
    return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

/// Whether every PC group of the hall stands, desk and PC, as the hall shows them.
bool AllGroupsStand() {
    HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
    for (int group = 1; group <= Hall_PCGroup::kMaxOrder; ++group)
        if (!decorations.GetUsedDecoration(static_cast<HallDecorateTypeEnum>(2 * group - 1)) ||
            !decorations.GetUsedDecoration(static_cast<HallDecorateTypeEnum>(2 * group)))
            return false;
    return true;
}

} // namespace

bool Autoplayer::BuyCheapest() {
    const std::optional<Offer> offer = FindCheapestOffer();
    if (!offer)
        return false;
    // A popup that came up by itself (a new guest's, say) can lie over the hall's buttons: he first puts it
    // away and then shops, rather than leave what he came for.
    if (!m_IsMenuCovered && !m_Game.FindTapPoint(offer->opener)) {
        m_IsMenuCovered = true;
        m_NextShopping = TimePlayed();
        return true;
    }
    m_IsMenuCovered = false;
    const bool isBought = TapOffer(*offer);
    // What his taps cannot reach he leaves for a while, so that it does not hold up the rest.
    if (!isBought)
        m_Unreachable[offer->id] = TimePlayed() + kForgetSeconds;
    // Putting a delivered decoration in its place spends nothing: he shops on at once.
    else if (offer->coins == 0)
        m_NextShopping = TimePlayed();
    GoHome();
    return isBought;
}

bool Autoplayer::TapOffer(const Offer& offer) {
    if (!TapIfShown(m_Game, offer.opener))
        return false;
    m_Game.Wait(kLookSeconds);
    if (!TapIfShown(m_Game, offer.tab, kSlideSeconds))
        return false;
    m_Game.Wait(kLookSeconds);
    // The page stays as it was left; before the VIP room opens there is only the hall's.
    if (!offer.page.empty() && TapIfShown(m_Game, offer.page))
        m_Game.Wait(kLookSeconds);
    if (!ScrollToAndTap(offer.node))
        return false;
    m_Game.Wait(kLookSeconds);
    if (!TapIfShown(m_Game, offer.confirm, kSlideSeconds))
        return false;
    m_Game.Wait(kLookSeconds);
    if (!offer.thanks.empty())
        TapIfShown(m_Game, offer.thanks, kShowOffSeconds);
    return true;
}

bool Autoplayer::ScrollToAndTap(const std::string& node) {
    // The menu's lists stay where they were left: what is out of view is looked for further down, then up.
    constexpr Vec2 kLower{320, 820};
    constexpr Vec2 kUpper{320, 520};
    for (const auto& [from, to] : {std::pair{kLower, kUpper}, std::pair{kUpper, kLower}})
        for (int scroll = 0; scroll < kMostScrolls; ++scroll) {
            if (TapIfShown(m_Game, node))
                return true;
            m_Game.Drag(from, to);
        }
    return false;
}

std::optional<Autoplayer::MissionPurchase> Autoplayer::FindMissionPurchase() {
    const TutorialMissionUserData& chain = GameDataManager::TutorialMissionUserData();
    const TutorialMissionCfg* mission =
        GameDataManager::TutorialMissionCfgs().GetMissionByOrder(chain.CurrentMissionOrder);
    // While the hall still has room for a PC group he grows it with what he can pay, the cheapest first; the
    // missions then lead at the hall's own pace.
    if (!mission || chain.HasDone() || !AllGroupsStand())
        return std::nullopt;
    const auto ifOnlyCoins = [](std::string id,
                                const BasePurchaseOperation& purchase) -> std::optional<MissionPurchase> {
        if (!LacksOnlyCoins(purchase))
            return std::nullopt;
        return MissionPurchase{.id = std::move(id), .coins = CoinsOf(purchase.GetPurchaseConsume())};
    };
    const std::string& type = mission->ActionType;
    const std::string& id = mission->Value1;
    if (type == "PurchaseDec") {
        HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
        const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(id);
        if (!row || decorations.CheckState(id) != HallDecStateEnum::NeedBuy)
            return std::nullopt;
        // One below what its slot holds is no longer on his list.
        const std::optional<std::string> used = decorations.GetUsedDecoration(row->GetDecType());
        if (used && TierOf(*used) >= TierOf(id))
            return std::nullopt;
        return ifOnlyCoins(id, HallDecPurchaseOperation(id));
    }
    if (type == "PurchaseGame") {
        const PCGameStateEnum state = GameDataManager::PcGameUserData().GetState(id);
        if (state != PCGameStateEnum::NeedBuy && state != PCGameStateEnum::CanLevelUp)
            return std::nullopt;
        return ifOnlyCoins(id, HallPCGamePurchaseOperation(id));
    }
    if (type == "PurchaseStaff") {
        const StaffDataGroup staff(id);
        const bool isHired = staff.UserData_ && staff.UserData_->IsPurchased;
        if (!staff.ConfigLv_ ||
            (isHired && (!staff.ConfigNextLv_ || staff.UserData_->Level >= LevelAsked(mission->Value2) ||
                         staff.UserData_->LevelUp.GetCDTimeRemain() > 0)))
            return std::nullopt;
        return ifOnlyCoins(id, HallStaffLevelUpPurchaseOperation(id));
    }
    if (type == "PurchaseHardware") {
        const std::optional<PCComponentTypeEnum> part = ParseEnum<PCComponentTypeEnum>(id);
        if (!part ||
            GoodsBagUtility::VIP().GetGoodsCount() < GameDataManager::GameSetting().UnlockHardwareNeedVIP)
            return std::nullopt;
        const PcComponentDataGroup next(*part);
        const PcComponentUserDataArgs* owned = GameDataManager::PcComponentUserData().Find(*part);
        if (!next.IsEnable() || (owned && owned->Level >= LevelAsked(mission->Value2)))
            return std::nullopt;
        return ifOnlyCoins(next.config->ID, PCComponentLevelUpPurchaseOperation(*part));
    }
    return std::nullopt;
}

std::optional<Autoplayer::Offer> Autoplayer::FindCheapestOffer() const {
    std::optional<Offer> cheapest;
    // Saving for a way into a wing, he spends only what lies above its price.
    const double spare =
        static_cast<double>(GoodsBagUtility::Coin().GetGoodsCount()) - WingPlayer::CoinsToKeep();
    // He reads the mission too: what it asks comes first once he can pay it, and till then he spends only
    // what lies above its price.
    std::optional<MissionPurchase> asked = FindMissionPurchase();
    if (asked) {
        const auto unreachable = m_Unreachable.find(asked->id);
        if (unreachable != m_Unreachable.end() && unreachable->second > TimePlayed())
            asked.reset();
    }
    const double spareBesideMission = asked ? spare - asked->coins : spare;
    bool isAskedFound = false;
    const auto consider = [&](Offer offer) {
        const auto unreachable = m_Unreachable.find(offer.id);
        if (isAskedFound || (unreachable != m_Unreachable.end() && unreachable->second > TimePlayed()))
            return;
        const bool isAsked = asked && offer.id == asked->id;
        if (offer.coins > 0 && offer.coins > (isAsked ? spare : spareBesideMission))
            return;
        if (isAsked || !cheapest || offer.coins < cheapest->coins) {
            cheapest = std::move(offer);
            isAskedFound = isAsked;
        }
    };
    HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
    const auto considerDecorations = [&](std::span<const HallDecorateCfg> rows, const char* page) {
        for (const auto& row : rows) {
            const HallDecStateEnum state = decorations.CheckState(row.ID);
            if (row.GetDecType() == HallDecorateTypeEnum::Null ||
                (state != HallDecStateEnum::NeedBuy && state != HallDecStateEnum::HasBuy))
                continue;
            // Only what stands above what the slot has is of use.
            const std::optional<std::string> used = decorations.GetUsedDecoration(row.GetDecType());
            if (used && TierOf(*used) >= TierOf(row.ID))
                continue;
            // Delivered, it waits to be put in its place.
            if (state == HallDecStateEnum::HasBuy) {
                consider({.id = row.ID, .node = row.ID, .tab = "Tab_Decor", .page = page, .confirm = "Use"});
                continue;
            }
            HallDecPurchaseOperation purchase(row.ID);
            const double coins = CoinsOf(purchase.GetPurchaseConsume());
            if (CanAfford(purchase))
                consider({.id = row.ID, .node = row.ID, .tab = "Tab_Decor", .page = page, .coins = coins});
        }
    };
    considerDecorations(GameDataManager::HallDecoratCfgs().hallDecoratCfgs(), "Tab_Hall");
    // The VIP room's furniture is paid with its own takings, and shown on the menu's second page.
    if (GameDataManager::VipRoomUserData().IsUnlock)
        considerDecorations(GameDataManager::HallDecoratCfgs().vipDecoratCfgs(), "Tab_VipRoom");
    PcGameUserData& games = GameDataManager::PcGameUserData();
    for (const PcGameCfg& row : GameDataManager::PcGameCfgs().DesList()) {
        const PCGameStateEnum state = games.GetState(row.ID);
        if (state != PCGameStateEnum::NeedBuy && state != PCGameStateEnum::CanLevelUp)
            continue;
        HallPCGamePurchaseOperation purchase(row.ID);
        const double coins = CoinsOf(purchase.GetPurchaseConsume());
        if (CanAfford(purchase))
            consider({.id = row.ID, .node = row.ID, .tab = "Tab_Games", .coins = coins});
    }
    AddStaffOffers(consider);
    AddComponentOffers(consider);
    return cheapest;
}

void Autoplayer::AddStaffOffers(const std::function<void(Offer)>& consider) const {
    for (const StaffCfg& row : GameDataManager::StaffCfgs().DesList()) {
        const StaffDataGroup staff(row.ID);
        const bool isHired = staff.UserData_ && staff.UserData_->IsPurchased;
        // The top level, or the rest after a promotion, leaves nothing to buy.
        if (!staff.ConfigLv_ ||
            (isHired && (!staff.ConfigNextLv_ || staff.UserData_->LevelUp.GetCDTimeRemain() > 0)))
            continue;
        HallStaffLevelUpPurchaseOperation step(row.ID);
        const double coins = CoinsOf(step.GetPurchaseConsume());
        if (CanAfford(step))
            consider({.id = row.ID,
                      .node = row.ID,
                      .tab = "Tab_Staff",
                      .coins = coins,
                      .confirm = isHired ? "Promote/Buy" : "Hire/Buy"});
    }
}

void Autoplayer::AddComponentOffers(const std::function<void(Offer)>& consider) const {
    if (GoodsBagUtility::VIP().GetGoodsCount() < GameDataManager::GameSetting().UnlockHardwareNeedVIP)
        return;
    for (const PCComponentTypeEnum type : EnumValues<PCComponentTypeEnum>()) {
        const PcComponentDataGroup next(type);
        if (!next.IsEnable())
            continue;
        PCComponentLevelUpPurchaseOperation purchase(type);
        const double coins = CoinsOf(purchase.GetPurchaseConsume());
        if (!CanAfford(purchase))
            continue;
        // The list of models shows those that he owns and, below them, the next.
        const PcComponentUserDataArgs* owned = GameDataManager::PcComponentUserData().Find(type);
        consider({.id = next.config->ID,
                  .node = Format("Row_{0}/Details", owned ? owned->Level : 0),
                  .tab = EnumName(type) + "/Models",
                  .coins = coins,
                  .opener = "Btn_PCLevelUp",
                  .thanks = "Great"});
    }
}

} // namespace quorin
