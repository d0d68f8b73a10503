#include "playtest/Autoplayer.h"

#include "characters/base/BubblesNode.h"
#include "characters/staff/HallStaffLevelUpPurchaseOperation.h"
#include "characters/street/Agent_OutsideChar.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/input/SpriteButton.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/HallDecPurchaseOperation.h"
#include "economy/operations/HallPCGamePurchaseOperation.h"
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "esports/moba/controller/MOBAController.h"
#include "guide/manager/GuideManager.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <chrono>
#include <cstdlib>
#include <span>

namespace quorin {
namespace {

/// How long he looks at the screen before each move, and how long he idles when there is nothing to do.
constexpr double kLookSeconds = 0.5;
constexpr double kRestSeconds = 1;
/// How often he looks at the mission and at the menu.
constexpr double kMissionEvery = 30;
constexpr double kShoppingEvery = 15;
/// A mission that has stood for this long stalls the chain.
constexpr double kStallSeconds = 600;
/// How long a tutorial may wait for his next tap.
constexpr double kTutorialWait = 120;
constexpr int kMostStepsBack = 8;
constexpr double kSlideSeconds = 2;
/// How long he stays in the street, at most, on each visit.
constexpr double kStreetSeconds = 20;
constexpr double kForgetSeconds = 300;
/// How far he scrolls a list each way, in swipes of a third of the screen.
constexpr int kMostScrolls = 30;
/// How often he notes his coins and members.
constexpr double kTallyEvery = 1800;
/// The dig game's board, the time that it takes to be laid out, and more finds than a board holds.
constexpr const char* kDigBoard = "GameView_HardwareGame";
constexpr double kDigIntroSeconds = 2.5;
constexpr int kMostFinds = 12;
/// How long a new PC component takes to be shown off, before its panel can be tapped away.
constexpr double kShowOffSeconds = 6;

std::string AsMinutes(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return Format("{0}:{1:02}", whole / 60, whole % 60);
}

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

bool TapOnNode(GameDriver& game, const Node& node) {
    const std::optional<Vec2> point = Sight::FindTapPoint(node);
    if (point)
        game.Tap(*point);
    return point.has_value();
}

} // namespace

Autoplayer::Autoplayer(GameDriver& game)
    : m_Game(game), m_Wing(game, [this](std::string_view what) { Announce(what); }) {}

void Autoplayer::Play(double seconds) {
    const double end = TimePlayed() + seconds;
    // Played on in more than one stretch, he keeps count from the first.
    if (!m_HasStarted) {
        m_HasStarted = true;
        m_LastPurchase = TimePlayed();
        m_MissionSince = TimePlayed();
        m_Bought = CountBought();
    }
    const double from = TimePlayed();
    const auto wallFrom = std::chrono::steady_clock::now();
    {
        // He changes the game by his taps alone, each of which steps a frame.
        const Sight::FrameMemory sight;
        while (TimePlayed() < end)
            TakeTurn();
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count();
    Watch();
    m_Reached.longestWait = std::max(m_Reached.longestWait, TimePlayed() - m_LastPurchase);
    if (GameDataManager::TutorialMissionUserData().HasMission())
        TimeMission();
    m_Game.Out() << Format("autoplay: {0} purchases, longest wait {1}, slowest mission {2} ({3})\n",
                           m_Reached.purchases, AsMinutes(m_Reached.longestWait), m_Reached.slowestMission,
                           AsMinutes(m_Reached.slowestMissionSeconds));
    const WingPlayer::Milestones& beyond = m_Wing.Reached();
    const auto when = [](const std::optional<double>& time) { return time ? AsMinutes(*time) : "-"; };
    m_Game.Out() << Format(
        "autoplay: wing {0}, first cup {1}, VIP room {2}, chain stores {3}, second city {4}; "
        "{5} stages played, {6} won, {7} cups, {8} ladder matches, {9} arcade rounds, {10} sponsors, {11} "
        "purchases beyond the hall\n",
        when(beyond.wingOpen), when(beyond.firstCup), when(beyond.vipRoomOpen), when(beyond.chainOpen),
        when(beyond.secondCity), beyond.stagesPlayed, beyond.stagesWon, beyond.cups, beyond.ladderMatches,
        beyond.arcadeRounds, beyond.sponsors, beyond.purchases);
    m_Game.Out() << Format("autoplay: left to do: {0}\n", WingPlayer::LeftToDo());
    // How fast the game runs with nothing drawn: game seconds for each second on the wall.
    m_Game.Out() << Format("headless_speed {0:.0f}\n", (TimePlayed() - from) / std::max(wallSeconds, 1e-6));
}

void Autoplayer::TimeMission() {
    const double stood = TimePlayed() - m_MissionSince;
    if (m_Mission > 0 && stood > m_Reached.slowestMissionSeconds) {
        m_Reached.slowestMission = m_Mission;
        m_Reached.slowestMissionSeconds = stood;
    }
}

void Autoplayer::TakeTurn() {
    Watch();
    if (!IsInStreet())
        m_StreetSince = TimePlayed();
    if (GameLifecycle::IsGameInied() && !GuideManager::Instance().IsIdle()) {
        Follower(m_Game).MakeMove(kTutorialWait);
        return;
    }
    // A speech or a hint can be up between two tutorials, too.
    if (Follower(m_Game).MakeAskedMove())
        return;
    // A match waits for its turns by itself; he plays its games as they come.
    if (MOBAController::Instance().IsPlaying()) {
        m_Wing.FinishMatch();
        return;
    }
    if (PlayDig() || m_Wing.FinishArcadeRound())
        return;
    if (!IsHome()) {
        GoHome();
        // Where no tap leads home he looks again a moment later: a turn always lets the game go on.
        if (!IsHome())
            m_Game.Wait(kLookSeconds);
        return;
    }
    m_Game.Wait(kLookSeconds);
    if (IsInStreet()) {
        HandOutFlyerOrGoInside();
        return;
    }
    if (CollectSomething() || SendRepairman())
        return;
    const double now = TimePlayed();
    // What helps the cafe comes before what the mission asks.
    if (now >= m_NextShopping) {
        m_NextShopping = now + kShoppingEvery;
        if (BuyCheapest())
            return;
    }
    if (now >= m_NextMission) {
        m_NextMission = now + kMissionEvery;
        if (FollowMission())
            return;
    }
    if (m_Wing.Visit())
        return;
    m_Game.Wait(kRestSeconds);
}

bool Autoplayer::PlayDig() {
    if (Sight::FindShown(kDigBoard).empty())
        return false;
    m_Game.Wait(kDigIntroSeconds);
    // He digs where a treasure glints until none is left or his taps run out.
    for (int find = 0; find < kMostFinds; ++find)
        try {
            Verb::Run(m_Game, "dig", Arguments(""));
        } catch (const PlayFailure&) {
            break;
        }
    // The finds come up one after another, and then the board closes.
    for (int step = 0; step < kMostStepsBack && !Sight::FindShown(kDigBoard).empty(); ++step)
        if (!TapIfShown(m_Game, "Pop_HardwareGameResultItems/Body/Claim", kSlideSeconds) &&
            !TapIfShown(m_Game, "Pop_HardwareGameResultMaterial/Close", kSlideSeconds))
            m_Game.Wait(kRestSeconds);
    return true;
}

bool Autoplayer::CollectSomething() {
    for (const auto& bubble : Scene::Instance().Root().GetAllInChildren<BubblesNode>())
        if (bubble->isGameBubble() && TapOnNode(m_Game, bubble->GetGameButton().GetNode()))
            return true;
    for (const auto& drop : DropAwardNode::AllInstance())
        if (drop->GetClickButton() && TapOnNode(m_Game, drop->GetClickButton()->GetNode()))
            return true;
    for (const auto& rubbish : RubbishNode::RubbishInstance())
        if (TapOnNode(m_Game, rubbish->GetNode()))
            return true;
    if (!TapIfShown(m_Game, "Btn_PlaceAward"))
        return false;
    m_Game.Wait(kLookSeconds);
    TapIfShown(m_Game, "Pop_GetPlaceAwawd/Body/Btn_Claim", kSlideSeconds);
    return true;
}

bool Autoplayer::SendRepairman() {
    const StaffUserDataArgs* repairman = StaffModel::FindStaffUserData(StaffModel::kRepairmanID);
    const HallPCController& pcs = HallPCController::Instance();
    if (!repairman || !repairman->IsPurchased || pcs.ReparingStaff || pcs.ReparingPC ||
        !GameDataManager::StaffUserData().xiuligong.CanReleasePoint(1))
        return false;
    for (const auto& broken : Scene::Instance().Root().GetAllInChildren<Hall_PC_Site_Damaged>()) {
        const Ref<Node> button = broken->GetNode().FindDescendant("Btn_Repair");
        if (!broken->GetDamagedInfo().GetIfDamageState() || !button || !TapOnNode(m_Game, *button))
            continue;
        m_Game.Wait(kLookSeconds);
        if (!TapIfShown(m_Game, "Pop_ReparePC/Repairman/Send", kSlideSeconds))
            GoHome();
        return true;
    }
    return false;
}

bool Autoplayer::IsInStreet() {
    return !Sight::FindShown("Btn_BackInside").empty();
}

void Autoplayer::HandOutFlyerOrGoInside() {
    // A full line inside takes no one in, so he gives the street a while only.
    if (GameDataManager::HallOutSideUserData().Flyer.GetCurrentValue() < 1 ||
        TimePlayed() - m_StreetSince >= kStreetSeconds) {
        TapIfShown(m_Game, "Btn_BackInside");
        return;
    }
    for (const auto& passerBy : Scene::Instance().Root().GetAllInChildren<Agent_OutsideChar>())
        if (passerBy->GetEmoji() == PasserByEmoji::Nil && TapOnNode(m_Game, passerBy->GetNode()))
            return;
    m_Game.Wait(kRestSeconds);
}

bool Autoplayer::FollowMission() {
    if (!TapIfShown(m_Game, "Btn_TutorialMission"))
        return false;
    m_Game.Wait(kLookSeconds);
    if (!TapIfShown(m_Game, "Pop_TutorialMission/Body/Action", kSlideSeconds)) {
        GoHome();
        return false;
    }
    m_Game.Wait(kLookSeconds * 2);
    // The mission may have led to what it asks to be bought.
    if (GuideManager::Instance().IsIdle() &&
        (TapIfShown(m_Game, "Buy", kSlideSeconds) || TapIfShown(m_Game, "Hire")))
        m_Game.Wait(kLookSeconds);
    return true;
}

bool Autoplayer::BuyCheapest() {
    const std::optional<Offer> offer = FindCheapestOffer();
    if (!offer)
        return false;
    const bool isBought = TapOffer(*offer);
    // What his taps cannot reach he leaves for a while, so that it does not hold up the rest.
    if (!isBought)
        m_Unreachable[offer->id] = TimePlayed() + kForgetSeconds;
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

void Autoplayer::GoHome() {
    for (int step = 0; step < kMostStepsBack && !IsHome(); ++step) {
        if (GameLifecycle::IsGameInied() && !GuideManager::Instance().IsIdle())
            return;
        const bool hasPopup =
            PopManager::Instance().HasOpenedPop() || !StackPopManager::Instance().IsCloseAll();
        // The chain's screens lie over the hall: the rivals' map leads back to its flagship, and the flagship
        // and the city map to the hall.
        if (!hasPopup && IsInChain() &&
            (TapIfShown(m_Game, "Btn_Flagship") || TapIfShown(m_Game, "Btn_Hall"))) {
            m_Game.Wait(kSlideSeconds);
            continue;
        }
        if (!hasPopup && !WingPlayer::IsInHall()) {
            m_Wing.BackToHall();
            continue;
        }
        if (GoOnPastRankRise(m_Game) || ChainPlayer::TakeWayOut(m_Game))
            continue;
        if (!TapIfShown(m_Game, "Close"))
            m_Game.Send({.kind = InputEvent::Kind::BackKey});
        m_Game.Wait(kLookSeconds);
    }
}

bool Autoplayer::IsHome() const {
    return GameLifecycle::HasEnteredHall() && GuideManager::Instance().IsIdle() &&
           !PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll() &&
           WingPlayer::IsInHall() && !IsInChain();
}

bool Autoplayer::IsInChain() {
    return Subbranch::IsSubbranchOpen() || !Sight::FindShown("Window_SubbranchEnemyStoreMapView").empty();
}

void Autoplayer::Watch() {
    if (!GameLifecycle::IsGameInied())
        return;
    if (!m_Reached.firstStaff && !StaffModel::GetAllPurchasedStaffUserData().empty()) {
        m_Reached.firstStaff = TimePlayed();
        Announce("first staff member hired");
    }
    if (!m_Reached.upgradesSeen && !Sight::FindShown("Pop_PCLevelUp").empty()) {
        m_Reached.upgradesSeen = TimePlayed();
        Announce("PC upgrade screen opened");
    }
    HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
    for (int group = 1; group <= Hall_PCGroup::kMaxOrder; ++group) {
        const auto desk = static_cast<HallDecorateTypeEnum>(2 * group - 1);
        const auto pc = static_cast<HallDecorateTypeEnum>(2 * group);
        if (!m_StandingGroups.contains(group) && decorations.GetUsedDecoration(desk) &&
            decorations.GetUsedDecoration(pc)) {
            m_StandingGroups.insert(group);
            m_Reached.groupsStanding = static_cast<int>(m_StandingGroups.size());
            Announce(Format("PC group {0} stands ({1} of 6)", group, m_Reached.groupsStanding));
            if (m_Reached.groupsStanding == Hall_PCGroup::kMaxOrder)
                m_Reached.allGroupsStand = TimePlayed();
        }
    }
    for (const auto& [what, count] : CountBought()) {
        int& known = m_Bought[what];
        if (count <= known)
            continue;
        known = count;
        CountPurchase(TimePlayed());
        ++m_Reached.purchases;
        Announce(Format("purchase {0}: {1} to {2}", m_Reached.purchases, what, count));
    }
    m_Wing.Watch();
    if (m_Wing.TakeNews())
        CountPurchase(TimePlayed());
    // What his purse and his members come to, now and then, as the top of the screen shows them.
    if (TimePlayed() >= m_NextTally) {
        m_NextTally = TimePlayed() + kTallyEvery;
        Announce(Format("{0} coins, {1} members, {2} VIP takings, {3} diamonds",
                        GoodsBagUtility::Coin().GetGoodsCount(), GoodsBagUtility::VIP().GetGoodsCount(),
                        GoodsBagUtility::VipGold().GetGoodsCount(),
                        GoodsBagUtility::Diamond().GetGoodsCount()));
    }
    const TutorialMissionUserData& missions = GameDataManager::TutorialMissionUserData();
    if (missions.CurrentMissionOrder != m_Mission) {
        TimeMission();
        m_Mission = missions.CurrentMissionOrder;
        m_MissionSince = TimePlayed();
        m_HasToldStall = false;
    } else if (!m_HasToldStall && missions.HasMission() && TimePlayed() - m_MissionSince > kStallSeconds) {
        m_HasToldStall = true;
        m_Reached.hasStalled = true;
        Announce(Format("mission chain stalls at mission {0}", m_Mission));
    }
}

void Autoplayer::CountPurchase(double now) {
    m_Reached.longestWait = std::max(m_Reached.longestWait, now - m_LastPurchase);
    m_LastPurchase = now;
}

void Autoplayer::Announce(std::string_view what) {
    m_Game.Out() << Format("{0} {1}\n", AsMinutes(TimePlayed()), what) << std::flush;
}

std::map<std::string, int> Autoplayer::CountBought() const {
    std::map<std::string, int> bought;
    for (const auto* decoration : GameDataManager::HallDecorationUserData().GetList_Purchased())
        bought[decoration->ID] = 1;
    for (const auto* game : GameDataManager::PcGameUserData().GetAllPurchased())
        bought[game->ID] = game->CurrentLevel;
    for (const auto& [id, staff] : GameDataManager::StaffUserData().staffDatas)
        bought[id] = staff.Level;
    for (const auto& [type, part] : GameDataManager::PcComponentUserData().PCComponents)
        bought[EnumName(type)] = part.Level;
    return bought;
}

} // namespace quorin
