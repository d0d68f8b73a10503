#include "playtest/WingPace.h"
#include "playtest/WingPlayer.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"

// The steady player's matches: the tournaments' stages and the ladder's challenges.

namespace quorin {
namespace {

using namespace wing;

/// A match runs for a few minutes at most; past this he counts it as stuck.
constexpr double kLongestMatch = 600;
/// After a lost stage he gives the team a while to grow before he tries again.
constexpr double kAfterLoss = 300;
/// How often he challenges someone on the ladder, while the day's free challenges last.
constexpr double kLadderEvery = 600;

} // namespace

bool GoOnPastRankRise(GameDriver& game) {
    // The ladder celebrates a new rank over its page when it opens; a press lets the page show.
    constexpr double kPress = 0.3;
    if (Sight::FindShown("MOBARankRiseView/Stage/Hint").empty())
        return false;
    game.Wait(kSlideIn);
    game.Hold(kMiddleOfTheScreen, kPress);
    game.Wait(kGlance);
    return true;
}

bool WingPlayer::PlayStage() {
    const ESportsMatchCfg_Matches* stage = NextStage();
    // He waits out the break between stages rather than watch an advert, and plays a stage once the team is
    // as strong as the rival that it shows.
    if (!stage || TimePlayed() < m_NextStage ||
        GameDataManager::ESportsMatchUserData().NextMatchCD_.GetCDTimeRemain() > 0 ||
        MOBAModel::GetBattlePointTotal() < stage->EnemyCombat)
        return false;
    if (!TapIfShown(m_Game, "Btn_Match"))
        return false;
    m_Game.Wait(kGlance);
    if (m_Game.FindTapPoint("Pop_ESportsSelectMatch"))
        TapIfShown(m_Game, "Enter", kSlideIn);
    m_Game.Wait(kGlance);
    if (!TapIfShown(m_Game, "Start", kSlideIn)) {
        CloseAll();
        return false;
    }
    PlayMatch();
    return true;
}

bool WingPlayer::PlayLadder() {
    // The ladder opens with the City Open; he takes the challenge that the ladder offers him, free ones only.
    if (!GameDataManager::ESportsMatchUserData().MatchIsWin("match_1002") || TimePlayed() < m_NextLadder ||
        MOBAController::Instance().model().MOBALadderRremainTimes.Get() <= 0)
        return false;
    m_NextLadder = TimePlayed() + kLadderEvery;
    if (!TapIfShown(m_Game, "Btn_MOBALadder"))
        return false;
    m_Game.Wait(kSlideIn);
    TapIfShown(m_Game, "Tag_Choose", kSlideIn);
    m_Game.Wait(kGlance * 2);
    if (!TapIfShown(m_Game, "Challenge", kSlideIn)) {
        CloseAll();
        return false;
    }
    MOBAController& match = MOBAController::Instance();
    if (m_Game.WaitFor([&match] { return match.IsPlaying(); }, kSlideIn * 5)) {
        FinishMatch();
        ++m_Reached.ladderMatches;
    }
    CloseAll();
    return true;
}

void WingPlayer::PlayMatch() {
    MOBAController& match = MOBAController::Instance();
    if (!m_Game.WaitFor([&match] { return match.IsPlaying(); }, kSlideIn * 2))
        return;
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    const int cupsBefore = CupsWon();
    const std::string tournament = matches.ExcutingMatcheID_;
    const int stage = matches.GetOrderTimes();
    FinishMatch();
    ++m_Reached.stagesPlayed;
    const bool isWon = CupsWon() > cupsBefore ||
                       (matches.ExcutingMatcheID_ == tournament && matches.GetOrderTimes() > stage);
    m_Reached.stagesWon += isWon ? 1 : 0;
    if (!isWon)
        m_NextStage = TimePlayed() + kAfterLoss;
    m_Announce(Format("{0}, stage {1}: {2}", tournament, stage, isWon ? "won" : "lost"));
}

bool WingPlayer::AnswerDuelOfRunes() {
    // A ladder match opens with a duel of runes instead of a tactics event: he picks a rune in which his
    // team is ahead, else one where it is level, as the board's figures show.
    MOBAController& match = MOBAController::Instance();
    const Ref<Node> view = match.TacticsBoard().CurrentView();
    const Ref<MOBAEventFirstNormalView> board = view ? view->Get<MOBAEventFirstNormalView>() : nullptr;
    if (!board || !board->IsReadyForClick() ||
        GameDataManager::NewMOBAEvts().FindConfig(match.TacticsBoard().CurrentEvent()))
        return false;
    for (const char* wanted : {"win", "draw", "lose"})
        try {
            Verb::Run(m_Game, "tactic", Arguments(wanted));
            return true;
        } catch (const PlayFailure&) {
        }
    return false;
}

void WingPlayer::FinishMatch() {
    MOBAController& match = MOBAController::Instance();
    const double end = TimePlayed() + kLongestMatch;
    // The match window stays up over its last banner until he has taken what it pays.
    const auto isOpen = [&match] { return match.IsPlaying() || !Sight::FindShown("Window_MOBA").empty(); };
    Follower follower(m_Game);
    while (isOpen() && TimePlayed() < end) {
        if (AnswerDuelOfRunes() || follower.MakeAskedMove())
            continue;
        // The cup's banner takes a tap anywhere.
        if (!Sight::FindShown("Trophy/Show/Hint").empty())
            m_Game.Tap(kMiddleOfTheScreen);
        else if (!TapIfShown(m_Game, "Win/Buttons/Claim") && !TapIfShown(m_Game, "Lose/Buttons/Leave"))
            m_Game.Wait(kGlance);
    }
    m_Game.Wait(kSlideIn);
    if (isOpen() && !m_HasToldStuckMatch) {
        m_HasToldStuckMatch = true;
        m_Announce("the match does not end; the screen shows:");
        Sight::Dump(m_Game.Out());
    }
}

} // namespace quorin
