#include "playtest/WingPace.h"
#include "playtest/WingPlayer.h"

#include "economy/operations/UnlockVipRoomPurchaseOperation.h"
#include "guide/manager/GuideManager.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/vip/VipRoomUserData.h"

#include <algorithm>
#include <array>

// The steady player in the VIP room: its unlock, its arcade game of the day and the prize wheel after it.

namespace quorin {
namespace {

using namespace wing;

/// How often he looks whether the VIP room has a play of its game left, and how long a round may run.
constexpr double kVipGameEvery = 120;
constexpr double kLongestRound = 300;
/// The wheel's turn after a spin, and more spins than a round ever earns.
constexpr double kWheelTurn = 6;
constexpr int kMostSpins = 12;

/// Each arcade game by its window, and the move that a player makes in it, by its cue as the verb reads it.
struct ArcadeGame {
    const char* window;
    const char* verb;
    const char* how;
};

constexpr std::array kArcadeGames{
    ArcadeGame{"Window_StickGame", "bridge", "centre"}, ArcadeGame{"Window_FlyingGame", "fly", "20"},
    ArcadeGame{"Window_JumpingGame", "hop", "perfect"}, ArcadeGame{"Window_FishingGame", "fish", "1"},
    ArcadeGame{"Window_ArcherGame", "shoot", "head"},
};

} // namespace

bool WingPlayer::UnlockVipRoom() {
    if (GameDataManager::VipRoomUserData().IsUnlock ||
        !GameDataManager::ESportsMatchUserData().MatchIsWin("match_1003"))
        return false;
    UnlockVipRoomPurchaseOperation unlock;
    if (!CanAfford(unlock) || !GoTo(false))
        return false;
    TapIfShown(m_Game, "Btn_UnlockVipRoom", kSlideIn);
    m_Game.Wait(kSlideIn);
    if (GuideManager::Instance().IsIdle())
        BackToHall();
    return true;
}

bool WingPlayer::PlayVipGame() {
    // The button shows the plays left; they come back over time, and he never buys one with an advert.
    const VipRoomUserData& room = GameDataManager::VipRoomUserData();
    if (!room.IsUnlock || room.SurplusPlayGameNum <= 0 || TimePlayed() < m_NextVipGame)
        return false;
    m_NextVipGame = TimePlayed() + kVipGameEvery;
    if (!GoTo(false))
        return false;
    if (!TapIfShown(m_Game, "Btn_VipChallengeGame", kSlideIn)) {
        BackToHall();
        return false;
    }
    // The day's game is drawn with a moment of pictures before its start button shows.
    if (!TapIfShown(m_Game, "StartGameButton", kSlideIn * 3)) {
        CloseAll();
        BackToHall();
        return false;
    }
    PlayArcadeRound();
    SpinPrizeWheel();
    if (GuideManager::Instance().IsIdle())
        BackToHall();
    return true;
}

bool WingPlayer::FinishArcadeRound() {
    const bool inPlay = std::ranges::any_of(
        kArcadeGames, [](const ArcadeGame& game) { return !Sight::FindShown(game.window).empty(); });
    if (!inPlay)
        return false;
    PlayArcadeRound();
    SpinPrizeWheel();
    return true;
}

void WingPlayer::PlayArcadeRound() {
    const auto shownGame = [] {
        for (const ArcadeGame& game : kArcadeGames)
            if (!Sight::FindShown(game.window).empty())
                return &game;
        return static_cast<const ArcadeGame*>(nullptr);
    };
    if (!m_Game.WaitFor([&shownGame] { return shownGame() != nullptr; }, kSlideIn * 3))
        return;
    ++m_Reached.arcadeRounds;
    const double end = TimePlayed() + kLongestRound;
    Follower follower(m_Game);
    // He plays each move as its cue comes, until the round's panel shows what it paid.
    while (Sight::FindShown("MiniGameCommonResultPanel").empty() && TimePlayed() < end) {
        const ArcadeGame* game = shownGame();
        if (!game)
            break;
        if (follower.MakeAskedMove())
            continue;
        try {
            Verb::Run(m_Game, game->verb, Arguments(game->how));
        } catch (const PlayFailure&) {
            m_Game.Wait(kGlance);
        }
    }
    m_Game.WaitFor([] { return !Sight::FindShown("MiniGameCommonResultPanel").empty(); }, kSlideIn * 5);
    m_Announce(Format("arcade round {0} played", m_Reached.arcadeRounds));
    m_Game.Wait(kSlideIn);
    for (int step = 0; step < 4 && !TapIfShown(m_Game, "Claim", kSlideIn); ++step)
        if (!follower.MakeAskedMove())
            m_Game.Wait(kGlance);
}

void WingPlayer::SpinPrizeWheel() {
    if (!m_Game.WaitFor([] { return !Sight::FindShown("Pop_VipGameLottery").empty(); }, kSlideIn * 5))
        return;
    m_Game.Wait(kSlideIn);
    // The wheel can be left only once its free spins are used up; a spin past them costs an advert.
    for (int spin = 0; spin < kMostSpins && !m_Game.FindTapPoint("Pop_VipGameLottery/Close"); ++spin) {
        if (!TapIfShown(m_Game, "Spin"))
            break;
        m_Game.Wait(kWheelTurn);
        Follower(m_Game).MakeAskedMove();
    }
    TapIfShown(m_Game, "Pop_VipGameLottery/Close", kSlideIn);
    m_Game.Wait(kGlance);
}

} // namespace quorin
