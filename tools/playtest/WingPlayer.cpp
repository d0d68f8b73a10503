#include "playtest/WingPlayer.h"
#include "playtest/WingPace.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/settings/GameSettings.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/UnlockVipRoomPurchaseOperation.h"
#include "engine/scene/FrameClock.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "esports/operations/ESportsAreaLevelUpPurchaseOperation.h"
#include "esports/operations/ESportsMemberLevelUpPurchaseOperation.h"
#include "esports/operations/UnlockESportsPurchaseOperation.h"
#include "guide/manager/GuideManager.h"
#include "hall/scene/BaseSceneNode.h"
#include "hall/scene/ScenesNavigation.h"
#include "playtest/ChainSight.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <array>
#include <ranges>
#include <set>
#include <string_view>

namespace quorin {
namespace {

using namespace wing;

/// The camera's glide from one area to the next, and a moment to look around.
constexpr double kGlide = 2;
/// How often he looks in on the team.
constexpr double kWingEvery = 60;
/// The sponsors' envelopes open before their gifts can be taken.
constexpr double kSponsorReveal = 3;

constexpr const char* kChainButtonLock = "Btn_Subbranch/Lock";

/// Where each area stands in the wing, and its row on the team screen's page of areas.
struct Area {
    ESportsAreaTypeEnum type;
    const char* node;
    const char* row;
};

constexpr std::array kAreas{
    Area{ESportsAreaTypeEnum::ReplayArea, "Replay", "Areas/A1"},
    Area{ESportsAreaTypeEnum::TacticArea, "Tactic", "Areas/A2"},
    Area{ESportsAreaTypeEnum::ReactionArea, "Reaction", "Areas/A3"},
    Area{ESportsAreaTypeEnum::PTArea, "Gym", "Areas/A4"},
    Area{ESportsAreaTypeEnum::CoachArea, "Coach", "Areas/A5"},
    Area{ESportsAreaTypeEnum::TeamMemberArea, "Team", "Areas/A6"},
    Area{ESportsAreaTypeEnum::SponsorArea, "Sponsor", "Areas/A7"},
    Area{ESportsAreaTypeEnum::SreenArea, "Screen", "Areas/A8"},
    Area{ESportsAreaTypeEnum::TrophyArea, "Trophy", "Areas/A9"},
};

bool IsWingOpen() {
    return GameDataManager::ESportsUserData().GetIsUnlock();
}

} // namespace

namespace wing {

int CupsWon() {
    return static_cast<int>(GameDataManager::ESportsMatchUserData().MatchHistoryDic_.size());
}

const ESportsMatchCfg_Matches* NextStage() {
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    if (matches.IsMatching()) {
        const ESportsMatchCfg* row =
            GameDataManager::ESportsMatchCfgs().FindConfig(matches.ExcutingMatcheID_);
        return row ? row->FindMatch(matches.GetOrderTimes()) : nullptr;
    }
    for (const ESportsMatchCfg& row : GameDataManager::ESportsMatchCfgs().DesList())
        if (!matches.MatchIsWin(row.ID))
            return row.FindMatch(1);
    return nullptr;
}

} // namespace wing

namespace {

/// The entry fee of the first tournament not yet won, as its screen shows it, once the team is as strong as
/// the rival of its first stage. Nothing while a tournament is under way.
double EntryFeeDue() {
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    if (matches.IsMatching())
        return 0;
    for (const ESportsMatchCfg& row : GameDataManager::ESportsMatchCfgs().DesList()) {
        if (matches.MatchIsWin(row.ID))
            continue;
        const ESportsMatchCfg_Matches* first = row.FindMatch(1);
        if (!first || MOBAModel::GetBattlePointTotal() < first->EnemyCombat)
            return 0;
        return CoinsOf(ESportsMOBAGameEnrollPurchaseOperation(row.ID).GetPurchaseConsume());
    }
    return 0;
}

/// While the team is weaker than the rival of the stage before it, the coins of the cheapest level-up that
/// waits on coins alone, as the member cards show it: the member is not resting and the experience is there.
double CoinsForALevelUp() {
    const ESportsMatchCfg_Matches* stage = NextStage();
    if (!stage || MOBAModel::GetBattlePointTotal() >= stage->EnemyCombat)
        return 0;
    const std::int64_t exp = GoodsBagUtility::Exp().GetGoodsCount();
    double cheapest = 0;
    for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList()) {
        const ESportsMemberLevelUpPurchaseOperation step(member->ID);
        if (step.IsLevelMax() || member->LevelUpInfo.GetCDTimeRemain() != 0 || exp < step.GetExpPrice())
            continue;
        const double coins = CoinsOf(step.GetPurchaseConsume());
        if (coins > 0 && (cheapest == 0 || coins < cheapest))
            cheapest = coins;
    }
    return cheapest;
}

/// What the player holds beyond the hall that a purchase adds to: each area's state and level and each
/// member's level.
std::string Holdings() {
    std::string holdings;
    for (const Area& area : kAreas) {
        const ESportsAreaDataGroup data(area.type);
        if (data.UserDataArgs_)
            holdings += Format("{0}:{1};", data.UserDataArgs_->ID, data.UserDataArgs_->Level);
    }
    for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList())
        holdings += Format("{0}:{1};", member->ID, member->Level);
    return holdings + ChainPlayer::Holdings();
}

/// The entries of the holdings that are new since before, or changed, as "what:level".
std::string ChangedHoldings(std::string_view before, std::string_view after) {
    std::set<std::string_view> known;
    for (const auto entry : std::views::split(before, ';'))
        known.emplace(entry.begin(), entry.end());
    std::string changed;
    for (const auto piece : std::views::split(after, ';')) {
        const std::string_view entry(piece.begin(), piece.end());
        if (!entry.empty() && !known.contains(entry))
            changed += Format("{0}{1}", changed.empty() ? "" : ", ", entry);
    }
    return changed;
}

bool IsFreeToTrain(const TeamMemberUserDataArgs& member) {
    return member.TrainInfo.trainTargetType.empty() && member.TrainInfo.hasAwardsInAreaType.empty() &&
           member.TrainCD.GetCDTimeRemain() <= 0;
}

} // namespace

WingPlayer::WingPlayer(GameDriver& game, Announce announce)
    : m_Game(game), m_Announce(std::move(announce)), m_Chain(game) {}

bool WingPlayer::IsInHall() {
    const Ref<BaseSceneNode> focus = BaseSceneNode::CurrentFocusNode();
    return !focus || (focus->ViewType() != GameViewSceneType::ESports &&
                      focus->ViewType() != GameViewSceneType::VIPRoom);
}

bool WingPlayer::GoTo(bool left) {
    if (!TapIfShown(m_Game, left ? "Btn_ZoneLeft" : "Btn_ZoneRight"))
        return false;
    m_Game.WaitFor([] { return !ScenesNavHelper::IsGliding(); }, kGlide * 2);
    m_Game.Wait(kGlide);
    return !IsInHall();
}

void WingPlayer::BackToHall() {
    CloseAll();
    for (int step = 0; step < 2 && !IsInHall(); ++step) {
        const Ref<BaseSceneNode> focus = BaseSceneNode::CurrentFocusNode();
        // The wing lies left of the hall, the VIP room right of it.
        const bool isLeftOfHall = focus && focus->ViewType() == GameViewSceneType::ESports;
        if (!TapIfShown(m_Game, isLeftOfHall ? "Btn_ZoneRight" : "Btn_ZoneLeft")) {
            m_Game.Wait(kGlance);
            break;
        }
        m_Game.WaitFor([] { return !ScenesNavHelper::IsGliding(); }, kGlide * 2);
        m_Game.Wait(kGlance);
    }
}

bool WingPlayer::CloseAll() {
    constexpr int kMostSteps = 6;
    bool closed = false;
    for (int step = 0; step < kMostSteps; ++step) {
        if (!GuideManager::Instance().IsIdle())
            return closed;
        if (!PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll())
            return closed;
        if (GoOnPastRankRise(m_Game))
            continue;
        if (!TapIfShown(m_Game, "Close"))
            m_Game.Send({.kind = InputEvent::Kind::BackKey});
        m_Game.Wait(kGlance);
        closed = true;
    }
    return closed;
}

double WingPlayer::CoinsToKeep() {
    if (!IsWingOpen()) {
        UnlockESportsPurchaseOperation unlock;
        unlock.showMessage = false;
        // The lock shows the members that it asks for beside its coins.
        return GoodsBagUtility::VIP().GetGoodsCount() >=
                       GameDataManager::GameSetting().UnlockESportsNeedMembers
                   ? CoinsOf(unlock.GetPurchaseConsume())
                   : 0;
    }
    // The team's next step, be it the next tournament's entry or the level-up that its next stage waits on.
    double keep = EntryFeeDue() + CoinsForALevelUp();
    if (!GameDataManager::VipRoomUserData().IsUnlock &&
        GameDataManager::ESportsMatchUserData().MatchIsWin("match_1003"))
        keep += CoinsOf(UnlockVipRoomPurchaseOperation().GetPurchaseConsume());
    return keep;
}

bool WingPlayer::Visit() {
    // The chain stores come after the wing in a new game, but a chain that stands is looked after anyway.
    if (!IsWingOpen())
        return UnlockWing() || m_Chain.Visit(TimePlayed());
    if (UnlockVipRoom() || UnlockChain() || PlayVipGame() || m_Chain.Visit(TimePlayed()))
        return true;
    if (TimePlayed() < m_NextWingVisit)
        return false;
    m_NextWingVisit = TimePlayed() + kWingEvery;
    return VisitWing();
}

bool WingPlayer::UnlockWing() {
    UnlockESportsPurchaseOperation unlock;
    if (!CanAfford(unlock))
        return false;
    if (!GoTo(true))
        return false;
    if (TapIfShown(m_Game, "Btn_UnlockESports", kSlideIn))
        m_Game.Wait(kSlideIn);
    // The wing's first tutorial takes him by the hand from here.
    if (GuideManager::Instance().IsIdle())
        BackToHall();
    return true;
}

bool WingPlayer::VisitWing() {
    if (!GoTo(true))
        return false;
    // Each visit does what the team calls for, then comes back.
    ClaimTrainings();
    if (GuideManager::Instance().IsIdle())
        SendToTrain();
    if (GuideManager::Instance().IsIdle())
        TakeSponsor();
    if (GuideManager::Instance().IsIdle())
        RaiseMember();
    if (GuideManager::Instance().IsIdle())
        RaiseArea();
    if (GuideManager::Instance().IsIdle() && !PlayStage() && GuideManager::Instance().IsIdle())
        PlayLadder();
    if (GuideManager::Instance().IsIdle())
        BackToHall();
    return true;
}

bool WingPlayer::ClaimTrainings() {
    bool claimed = false;
    for (const Area& area : kAreas)
        if (TapIfShown(m_Game, Format("{0}/Handle/Visible/Claim", area.node))) {
            m_Game.Wait(kGlance);
            claimed = true;
        }
    CloseAll();
    return claimed;
}

bool WingPlayer::SendToTrain() {
    bool sent = false;
    for (const Area& area : kAreas) {
        const auto members = GameDataManager::TeamMemberUserData().GetList();
        if (std::ranges::none_of(members, [](const auto* member) { return IsFreeToTrain(*member); }))
            break;
        if (!TapIfShown(m_Game, Format("{0}/Handle/Visible/Offer", area.node)))
            continue;
        m_Game.Wait(kGlance);
        if (TapIfShown(m_Game, "Handle/Send", kSlideIn)) {
            m_Game.Wait(kGlance);
            for (std::size_t index = 0; index < members.size(); ++index)
                if (IsFreeToTrain(*members[index]) &&
                    TapIfShown(m_Game, Format("M{0}/Train/Go", index + 1), kSlideIn)) {
                    sent = true;
                    break;
                }
        }
        m_Game.Wait(kGlance);
        CloseAll();
    }
    return sent;
}

bool WingPlayer::TakeSponsor() {
    // The sponsor button's red dot says that a free sponsor is there, with no wait before it; one past the
    // day's free ones, or the exclusive sponsor, would cost an advert.
    if (Sight::FindShown("Btn_Sponsor/Free").empty() || !TapIfShown(m_Game, "Btn_Sponsor"))
        return false;
    m_Game.Wait(kSlideIn);
    const bool isTaken = TapIfShown(m_Game, "Normal/Buy", kSlideIn);
    if (isTaken) {
        // The three gifts are revealed, and a tap takes them.
        m_Game.Wait(kSponsorReveal);
        TapIfShown(m_Game, "Pop_NewSponsor/Reveal", kSlideIn);
        m_Game.Wait(kGlance);
        ++m_Reached.sponsors;
        m_Announce(Format("sponsor {0} taken", m_Reached.sponsors));
    }
    CloseAll();
    return isTaken;
}

bool WingPlayer::RaiseMember() {
    // The entry fee of a tournament that the team can play comes first.
    const double spare = static_cast<double>(GoodsBagUtility::Coin().GetGoodsCount()) - EntryFeeDue();
    const auto members = GameDataManager::TeamMemberUserData().GetList();
    for (std::size_t index = 0; index < members.size(); ++index) {
        ESportsMemberLevelUpPurchaseOperation step(members[index]->ID);
        if (!step.GetCanClaim() || !CanAfford(step) || CoinsOf(step.GetPurchaseConsume()) > spare)
            continue;
        if (!TapIfShown(m_Game, "Btn_Team"))
            return false;
        m_Game.Wait(kGlance);
        TapIfShown(m_Game, "Tabs/Members", kSlideIn);
        m_Game.Wait(kGlance);
        if (TapIfShown(m_Game, Format("Grid/M{0}", index + 1), kSlideIn)) {
            m_Game.Wait(kGlance);
            TapIfShown(m_Game, "Buttons/LevelUp", kSlideIn);
            m_Game.Wait(kGlance * 2);
        }
        CloseAll();
        return true;
    }
    return false;
}

bool WingPlayer::RaiseArea() {
    // The cheapest step that the coins cover, be it a new area or a level of one already built.
    const Area* cheapest = nullptr;
    double cheapestCoins = 0;
    const double spare = static_cast<double>(GoodsBagUtility::Coin().GetGoodsCount()) - CoinsToKeep();
    for (const Area& area : kAreas) {
        ESportsAreaLevelUpPurchaseOperation step(area.type);
        const double coins = CoinsOf(step.GetPurchaseConsume());
        if (CanAfford(step) && coins <= spare && (!cheapest || coins < cheapestCoins)) {
            cheapest = &area;
            cheapestCoins = coins;
        }
    }
    if (!cheapest)
        return false;
    const std::string build = Format("{0}/Build/Visible", cheapest->node);
    if (m_Game.FindTapPoint(build)) {
        TapIfShown(m_Game, build);
    } else {
        if (!TapIfShown(m_Game, "Btn_Team"))
            return false;
        m_Game.Wait(kGlance);
        TapIfShown(m_Game, "Tabs/Areas", kSlideIn);
        m_Game.Wait(kGlance);
        TapIfShown(m_Game, cheapest->row, kSlideIn);
    }
    m_Game.Wait(kGlance);
    TapIfShown(m_Game, "Buttons/Buy", kSlideIn);
    m_Game.Wait(kGlance * 2);
    CloseAll();
    return true;
}

bool WingPlayer::UnlockChain() {
    // Its button in the hall loses its lock with the national cup; the map opens the city's flagship.
    if (m_Reached.chainOpen || m_Game.FindTapPoint(kChainButtonLock) ||
        !GameDataManager::ESportsMatchUserData().MatchIsWin(
            GameDataManager::GameSetting().UnlockBranchCondition))
        return false;
    if (!GameDataManager::SubbranchUserData().cities.empty())
        return false;
    if (!TapIfShown(m_Game, "Btn_Subbranch"))
        return false;
    m_Game.Wait(kSlideIn * 2);
    if (TapIfShown(m_Game, "City_ChengDu", kSlideIn)) {
        m_Game.Wait(kGlance);
        TapIfShown(m_Game, "BuyFlagship", kSlideIn);
        m_Game.Wait(kSlideIn);
    }
    if (GuideManager::Instance().IsIdle()) {
        CloseAll();
        TapIfShown(m_Game, "Btn_Hall", kSlideIn);
    }
    return true;
}

void WingPlayer::Watch() {
    const double now = TimePlayed();
    if (!m_Reached.wingOpen && IsWingOpen()) {
        m_Reached.wingOpen = now;
        TellCounted("e-sports wing open");
    }
    const int cups = CupsWon();
    if (m_KnownCups >= 0 && cups > m_KnownCups) {
        m_Reached.cups = cups;
        if (!m_Reached.firstCup)
            m_Reached.firstCup = now;
        m_Announce(Format("tournament won ({0} in all)", cups));
    }
    m_KnownCups = cups;
    if (!m_Reached.vipRoomOpen && GameDataManager::VipRoomUserData().IsUnlock) {
        m_Reached.vipRoomOpen = now;
        TellCounted("VIP room open");
    }
    const int cities = static_cast<int>(GameDataManager::SubbranchUserData().cities.size());
    if (!m_Reached.chainOpen && cities > 0) {
        m_Reached.chainOpen = now;
        TellCounted("chain stores open");
    }
    // A city counts once its flagship is his, not when its rivals' map opens.
    const int flagships = chainplay::FlagshipsOwned();
    if (!m_Reached.secondCity && flagships > 1) {
        m_Reached.secondCity = now;
        TellCounted("second city open");
    }
    std::string chain = ChainPlayer::Summary();
    if (!m_Chain.Waiting().empty())
        chain += "; " + m_Chain.Waiting();
    if (m_Reached.chainOpen && chain != m_ChainSummary)
        m_Announce("chain stores: " + chain);
    m_ChainSummary = std::move(chain);
    std::string holdings = Holdings();
    if (holdings != m_Holdings) {
        if (!m_Holdings.empty()) {
            ++m_Reached.purchases;
            TellCounted(Format("purchase beyond the hall {0}: {1}", m_Reached.purchases,
                               ChangedHoldings(m_Holdings, holdings)));
        }
        m_Holdings = std::move(holdings);
    }
}

std::string WingPlayer::LeftToDo() {
    const int cities = chainplay::FlagshipsOwned();
    int rivals = 0;
    int rivalsBought = 0;
    for (const SubbranchCityOrderInMapEnum city : EnumValues<SubbranchCityOrderInMapEnum>()) {
        rivals += std::max(0, Subbranch::GetEnemyStoreConfigCount(city));
        if (Subbranch::GetCityUserData(city))
            rivalsBought += Subbranch::GetEnemyStoreHasBuyCount(city);
    }
    const MOBAUserData& ladder = GameDataManager::MOBAUserData();
    return Format("{0} of {1} tournaments won, {2} of 7 cities open, {3} of {4} rival stores bought, best "
                  "ladder rank {5}",
                  CupsWon(), GameDataManager::ESportsMatchCfgs().DesList().size(), cities, rivalsBought,
                  rivals, ladder.isRanking ? std::to_string(ladder.bestRanking) : std::string("none"));
}

void WingPlayer::TellCounted(std::string_view what) {
    m_HasNews = true;
    m_Announce(what);
}

} // namespace quorin
