#include "playtest/Autoplayer.h"
#include "playtest/AutoplayerPace.h"

#include "characters/base/BubblesNode.h"
#include "characters/street/Agent_OutsideChar.h"
#include "core/input/SpriteButton.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "esports/moba/controller/MOBAController.h"
#include "guide/manager/GuideManager.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "playtest/ChainSight.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <chrono>
#include <cstdlib>

namespace quorin {
namespace {

using autoplay::kLookSeconds;
using autoplay::kSlideSeconds;
/// How long he idles when there is nothing to do.
constexpr double kRestSeconds = 1;
/// How often he looks at the mission and at the menu.
constexpr double kMissionEvery = 30;
constexpr double kShoppingEvery = 15;
/// A mission that has stood for this long stalls the chain.
constexpr double kStallSeconds = 600;
/// How long a tutorial may wait for his next tap.
constexpr double kTutorialWait = 120;
constexpr int kMostStepsBack = 8;
/// How long he stays in the street, at most, on each visit.
constexpr double kStreetSeconds = 20;
/// How often he notes his coins and members.
constexpr double kTallyEvery = 1800;
/// The dig game's board, the time that it takes to be laid out, and more finds than a board holds.
constexpr const char* kDigBoard = "GameView_HardwareGame";
constexpr double kDigIntroSeconds = 2.5;
constexpr int kMostFinds = 12;

std::string AsMinutes(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return Format("{0}:{1:02}", whole / 60, whole % 60);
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
    m_Game.Out() << Format("autoplay: {0} purchases, longest wait between two purchases or unlocks {1}, "
                           "slowest mission {2} ({3})\n",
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
        // Beside his diamonds, what an hour of the chain's income would buy of what it sells next.
        const std::string chain = chainplay::NewestCity()
                                      ? Format("; the chain makes {0} an hour, its next store costs {1}",
                                               chainplay::IncomeAnHour(), chainplay::NextStorePrice())
                                      : std::string();
        Announce(Format("{0} coins, {1} members, {2} VIP takings, {3} diamonds{4}",
                        GoodsBagUtility::Coin().GetGoodsCount(), GoodsBagUtility::VIP().GetGoodsCount(),
                        GoodsBagUtility::VipGold().GetGoodsCount(),
                        GoodsBagUtility::Diamond().GetGoodsCount(), chain));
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
