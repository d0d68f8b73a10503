/*
 * Drives a match from the request to the return to the hall. Opening plays a transition, loads the
 * window, resets the model and then hooks the tick timer and the model's signals up. From there
 * the model leads: a change of gameTurn opens that turn's board or quick-time game, whose outcome
 * goes through MSetTacticsResult, which sets the next running turn. A full progress bar leads to
 * the result, and leaving it goes through CloseView to OnHallReopened, which undoes the set-up.
 * The controller outlives its matches, so whatever one match leaves in its members must be cleared
 * or overwritten for the next.
 */
#include "esports/moba/controller/MOBAController.h"

#include "core/audio/MAudioManager.h"
#include "core/base/GameRootManager.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Wait.h"
#include "esports/moba/controller/MOBAGraphicFade.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/qte/MOBA_EventWinLose.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "esports/moba/widgets/MOBAResult.h"
#include "esports/moba/window/Window_MOBA.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"

#include <algorithm>
#include <utility>

namespace quorin {

namespace {

// Used both ways: to fade a game in when the board is ready to turn, and out when its result is
// confirmed.
constexpr float kQteFadeSeconds = 1;

} // namespace

// False during the transition and the loading, since m_Window is set only when the window has
// opened; HoldsTheHall covers that span.
bool MOBAController::IsPlaying() const {
    return m_Window && m_Window->IsOpen();
}

MOBATeamColorEnum MOBAController::GetCurrentFrontTeam() const {
    return m_Model.GetIfBlueProgressBigger() ? MOBATeamColorEnum::Blue : MOBATeamColorEnum::Red;
}

void MOBAController::OpenSelectPop() {
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    if (record.IsMatching())
        PopManager::Instance().Open(PopName::Pop_ESportsInMatch);
    else
        PopManager::Instance().Open(PopName::Pop_ESportsSelectMatch);
}

void MOBAController::OpenView(std::string mobaGameID, Callback<> onComplete) {
    // A request during a match is dropped, and its onComplete does not run.
    if (IsPlaying())
        return;
    // Kept until OnHallReopened, which runs it once the window is gone.
    m_CompleteCallbackThisGameLifeTime = std::move(onComplete);
    // The hall's popups and news wait from here until the player is back.
    m_HoldsTheHall = true;
    // Two waits are nested here, the transition and the window's loading, so the ID is captured by
    // value to outlast this call. The model is reset only in the inner one, right before MInitGame
    // shows it and starts the ticks.
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>(this, [this, mobaGameID] {
                                        OpenWindow(Callback<>(this, [this, mobaGameID] {
                                            // The model is shared by all kinds of match, and only
                                            // the ladder passes a multiplier, so one from an
                                            // earlier ladder match is cleared here.
                                            m_Model.m_AwardMul = 0;
                                            m_Model.ResetBeforeStart_Normal(mobaGameID);
                                            MInitGame();
                                        }));
                                    }));
}

// Takes the same path as OpenView; only the reset differs, which receives the opponent and the
// award multiplier.
void MOBAController::OpenLadderView(MOBALadderPerson enemy, float awardMul, Callback<> onComplete) {
    if (IsPlaying())
        return;
    m_CompleteCallbackThisGameLifeTime = std::move(onComplete);
    m_HoldsTheHall = true;
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>(this, [this, enemy, awardMul] {
                                        OpenWindow(Callback<>(this, [this, enemy, awardMul] {
                                            m_Model.ResetBeforeStart_Ladder(enemy, awardMul);
                                            MInitGame();
                                        }));
                                    }));
}

void MOBAController::OpenWindow(Callback<> onOpened) {
    GameRootManager::Instance().MainViewMoveCameraOutside();
    WindowManager::Instance().LoadAndOpen<Window_MOBA>(
        WindowName::Window_MOBA, MOBAAssetbundle,
        {this, [this, onOpened](Window_MOBA& window) {
             // Must be set before onOpened runs, because MInitGame uses m_Window without testing
             // it.
             m_Window = Ref<Window_MOBA>(&window);
             // The hall rests while the match fills the screen.
             GameViewManager::Instance().Close(GameViewName::GameView_Main);
             MAudioManager::Instance().PlayBGM("BGM_EsportsPK");
             onOpened();
         }});
}

void MOBAController::MInitGame() {
    m_Window->ResetScene();
    m_Window->ShowMatch(m_Model);
    // Runs until OnHallReopened destroys it by the same name. Between matches on one window it
    // goes on firing, and MTick returns early while isGameRunning is false.
    TimerManager::Instance().AddTimerRepeat(kTickTimer, tick, {this, &MOBAController::MTick});
    // Removed before it is added, so that a handler is never on the signal twice. A doubled
    // MOnTurnChanged would open two boards for one turn.
    m_Model.gameTurn.onValueChanged.Remove(this, &MOBAController::MOnTurnChanged);
    m_Model.gameTurn.onValueChanged.Add(this, &MOBAController::MOnTurnChanged);
    m_Model.onProgressFull.Remove(this, &MOBAController::MFinishGame);
    m_Model.onProgressFull.Add(this, &MOBAController::MFinishGame);
}

// Takes off just the signal handlers; the timer is destroyed separately in OnHallReopened.
void MOBAController::MDisInitGame() {
    m_Model.onProgressFull.Remove(this, &MOBAController::MFinishGame);
    m_Model.gameTurn.onValueChanged.Remove(this, &MOBAController::MOnTurnChanged);
}

void MOBAController::MTick() {
    if (!m_Model.isGameRunning.Get())
        return;
    // The same step for each tick, whatever time has really passed.
    m_Model.AddProgress(MOBAModel::kMoveTimeBase);
    if (!m_Window)
        return;
    constexpr float kPercent = 0.01f;
    // The window takes fractions: a progress of 45 is passed as 0.45.
    m_Window->SetProgress(m_Model.blueProgress.Get() * kPercent, m_Model.redProgress.Get() * kPercent);
    // Counts ticks, not measured time. From 1 down in steps of 0.01 is about 100 ticks, which at
    // 60 frames a second is some 1.7 seconds.
    if (m_Model.showTextInterval > 0) {
        m_Model.showTextInterval -= tick;
        return;
    }
    // Set before the line is drawn, so that a phase without commentary is also asked again only
    // after a full interval.
    m_Model.showTextInterval = 1;
    // Tactics phases have no commentary of their own.
    if (const std::string line = m_Model.GetRandTextByGameTurn(); !line.empty())
        m_Window->AddCommentary(line, m_Model.GetCommentarySide());
}

void MOBAController::MOnTurnChanged() {
    // Shown before the turn's game is opened. If nothing can be opened, the turn is settled as a
    // draw inside this very call and gameTurn moves on, so showing it later would show the wrong
    // turn.
    if (m_Window)
        m_Window->ShowTurn(m_Model);
    switch (m_Model.GetCurrentGameType()) {
    case MOBAGameTyep::Normal:
        MTurnChanged_Normal();
        break;
    case MOBAGameTyep::Practice:
        MTurnChanged_Practice();
        break;
    case MOBAGameTyep::Ladder:
        MTurnChanged_Ladder();
        break;
    default:
        break;
    }
}

void MOBAController::MTurnChanged_Normal() {
    // Only the tactics phases need something opened. In the running phases the race moves by
    // itself through MTick.
    switch (m_Model.gameTurn.Get()) {
    case MOBAGameTurnState::Turn1_Tactics:
        OpenBoard(false);
        break;
    case MOBAGameTurnState::Turn2_Tactics:
    case MOBAGameTurnState::Turn3_Tactics:
        // A quick-time game reports only won or lost. A draw in these turns comes from
        // MGenRandNextQTE itself, when it has no game to run.
        MGenRandNextQTE({this, [this](bool won) {
                             MSetTacticsResult(won ? GameTacticsResult::PlayerWin
                                                   : GameTacticsResult::EnemyWin);
                         }});
        break;
    default:
        break;
    }
}

void MOBAController::MTurnChanged_Ladder() {
    // Only turn 1 differs from the other kinds: a rune duel in place of the tactics question.
    // Turns 2 and 3 are shared.
    if (m_Model.gameTurn.Get() == MOBAGameTurnState::Turn1_Tactics)
        OpenBoard(true);
    else
        MTurnChanged_Normal();
}

void MOBAController::OpenBoard(bool ladder) {
    const Ref<MOBAEventQTEStartView> board =
        m_Window ? m_Window->HandleBorad() : Ref<MOBAEventQTEStartView>();
    const Ref<Node> slot = board ? board->GameSlot() : Ref<Node>();
    const MOBATacticsBoard::Decided decide{this, &MOBAController::MSetTacticsResult};
    // A false means that nothing was opened, for instance for want of a slot. The turn is then
    // settled as a draw, since no player choice could ever end it. The name is stored for
    // MSetTacticsResult, which puts it into the turn's outcome.
    if (ladder ? m_TacticsBoard.OpenRuneDuel(slot, decide) : m_TacticsBoard.OpenTactics(slot, decide))
        m_TurnGame = ladder ? "UI_MOBA_Game_RuneDuel" : "UI_MOBA_Game_Tactics";
    else
        MSetTacticsResult(GameTacticsResult::Draw);
}

IMOBAQteController* MOBAController::MGetRandNextHandler() {
    // A rune whose game is not in yet is passed over, so that the match still runs.
    while (!m_Model.QteTypePool.empty()) {
        const std::size_t index = RandomIndex(m_Model.QteTypePool.size());
        const MOBARuneEnum rune = m_Model.QteTypePool[index];
        // Taken out before the game is looked up, so each pass shrinks the pool and the loop ends
        // even if no rune has a game. What is drawn in turn 2 is also gone from the pool in turn
        // 3.
        m_Model.QteTypePool.erase(m_Model.QteTypePool.begin() + static_cast<std::ptrdiff_t>(index));
        if (IMOBAQteController* game = MOBAFactory::GetQteByRuneType(rune)) {
            // Left for the caller, which needs the rune for the name, the difficulty and the
            // picture, while the return value carries only the game.
            m_DrawnRune = rune;
            return game;
        }
        LLog::i("MOBA", "no quick-time game for " + EnumName(rune) + " yet, passing it over");
    }
    return nullptr;
}

void MOBAController::MGenRandNextQTE(Callback<bool> onComplete) {
    IMOBAQteController* game = MGetRandNextHandler();
    // The turn is settled directly and not through onComplete, which could only say won or lost.
    if (!game || !m_Window) {
        LLog::i("MOBA", "no quick-time game left: the turn is a draw");
        MSetTacticsResult(GameTacticsResult::Draw);
        return;
    }
    const MOBARuneEnum rune = m_DrawnRune;
    m_TurnGame = MOBAFactory::GetQteName(rune);
    const MOBAQTEInitArgs args(m_Model.GetQteDifficultyReleaseDegree(rune),
                               m_Model.GetCurrentGameType() == MOBAGameTyep::Ladder, rune,
                               MOBAModel::GetPlayerInifo(), m_Model.ladderEnemy);
    // Set before the game opens, and cleared before onComplete runs: that call settles the turn,
    // and what it reaches must not find a finished game as the current one.
    m_CurrentQte = game;
    game->OpenView(m_Window->HandleBorad()->GameSlot(), args,
                   Callback<bool>(this, [this, onComplete](bool won) {
                       m_CurrentQte = nullptr;
                       onComplete(won);
                   }));
    const Ref<Node> root = game->GetRoot();
    // Kept hidden while the opening animation plays. MShowTemplate hands the root to the fade at
    // ReadyToTurn, and the game itself starts only at CountdownFinish.
    if (root)
        root->SetActive(false);
    // Captures a plain pointer, so the game object has to live at least until the countdown ends.
    MShowTemplate(rune, root, Callback<>(this, [game] { game->StartGame(); }));
}

void MOBAController::MShowTemplate(MOBARuneEnum runeType, Ref<Node> gameViewParent, Callback<> onStartGame) {
    const Ref<MOBAEventQTEStartView> board =
        m_Window ? m_Window->HandleBorad() : Ref<MOBAEventQTEStartView>();
    if (!board)
        return;
    board->SetBorad(MOBAFactory::GetIllustractionBig(runeType));
    // The root and the start callback are copied into the handler, because the animation reports
    // its states after this function has returned.
    board->Play(runeType, {this, [gameViewParent, onStartGame](MOBAQTEStartAnimState state) {
                               if (state == MOBAQTEStartAnimState::ReadyToTurn)
                                   MOBAGraphicFade::TurnGraphicAlphaIncludeSkeleton(true, gameViewParent,
                                                                                    kQteFadeSeconds);
                               else if (state == MOBAQTEStartAnimState::CountdownFinish)
                                   onStartGame();
                           }});
}

void MOBAController::ShowQTEEventResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType,
                                        Callback<> onComplete, float prevDelay) {
    // On the window, so that it ends with the match.
    if (!m_Window) {
        // With no window there is nowhere to show a banner, but the game's result must still be
        // passed on.
        onComplete();
        return;
    }
    m_Window->StartRoutine(QteResult(std::move(root), isSuc, runeType, std::move(onComplete), prevDelay));
}

// The parameters are taken by value on purpose: the coroutine goes on after its caller has
// returned, and references would dangle after the first co_await.
Routine MOBAController::QteResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType, Callback<> onComplete,
                                  float prevDelay) {
    co_await WaitSeconds(prevDelay);
    if (!root)
        co_return;
    const Ref<MOBA_EventWinLose> banner =
        MOBAFactory::CreateFromTemplate<MOBA_EventWinLose>("MOBA_EventWinLose", root);
    // Without a banner there is nothing to confirm, so the result goes through at once and the
    // turn is not held up.
    if (!banner) {
        onComplete();
        co_return;
    }
    // Still the game that has just ended, since m_CurrentQte is cleared only by the callback that
    // was given to its OpenView.
    if (m_CurrentQte)
        m_CurrentQte->OnResultBannerShown();
    // Shared between this routine and the banner's callback. If the window stops the routine
    // first, a late callback still writes to a flag that exists.
    const auto complete = std::make_shared<bool>(false);
    banner->PlayResultAnim(isSuc, runeType, {this, [root, complete](MOBAEventWinLoseState state) {
                                                 if (state == MOBAEventWinLoseState::MakeSure)
                                                     MOBAGraphicFade::TurnGraphicAlphaIncludeSkeleton(
                                                         false, root, kQteFadeSeconds);
                                                 else
                                                     *complete = true;
                                             }});
    // Waits for the last state of the animation, or for the banner to vanish, after which no
    // callback could set the flag.
    co_await WaitUntil([complete, banner] { return *complete || !banner; });
    if (banner)
        banner->GetNode().Destroy();
    onComplete();
}

// Where every tactics outcome ends up, from the board, a quick-time game or a fallback draw. It
// records and shows the result while gameTurn still names the tactics phase, and only then starts
// the running phase.
void MOBAController::MSetTacticsResult(GameTacticsResult result) {
    // A developer switch that makes every outcome a win. It is applied first, so that the record,
    // the speed and the commentary agree.
    if (DevelopeGameSettings::InEffect()._isMOBAGameTacticsGod)
        result = GameTacticsResult::PlayerWin;
    if (m_Window)
        m_Window->HandleBorad()->Hide();
    m_Model.tacticsResult = result;
    const MOBAGameTurnState turn = m_Model.gameTurn.Get();
    const int turnNumber = turn == MOBAGameTurnState::Turn1_Tactics   ? 1
                           : turn == MOBAGameTurnState::Turn2_Tactics ? 2
                           : turn == MOBAGameTurnState::Turn3_Tactics ? 3
                                                                      : 0;
    // Outside the three tactics phases the number is 0 and nothing is recorded. The exchange
    // empties m_TurnGame, so that a later turn cannot inherit the name. A win in turn 2 adds the
    // entry 2, the game's name, PlayerWin.
    if (turnNumber > 0)
        m_Model.turnOutcomes.push_back({turnNumber, std::exchange(m_TurnGame, {}), result});
    if (m_Window) {
        m_Window->SetAccel(result);
        const char* line = result == GameTacticsResult::EnemyWin ? "战术失败"
                           : result == GameTacticsResult::Draw   ? "平局"
                                                                 : "战术胜利";
        // The player is blue and the enemy red; the line of a draw belongs to neither side.
        m_Window->AddCommentary(ToLanguage(line),
                                result == GameTacticsResult::EnemyWin    ? MOBATeamColorEnum::Red
                                : result == GameTacticsResult::PlayerWin ? MOBATeamColorEnum::Blue
                                                                         : MOBATeamColorEnum::Nil);
    }
    // Done last, since setting gameTurn raises the signal that MOnTurnChanged listens to. A result
    // outside a tactics phase moves nothing.
    switch (m_Model.gameTurn.Get()) {
    case MOBAGameTurnState::Turn1_Tactics:
        m_Model.gameTurn.Set(MOBAGameTurnState::Turn1_Running);
        break;
    case MOBAGameTurnState::Turn2_Tactics:
        m_Model.gameTurn.Set(MOBAGameTurnState::Turn2_Running);
        break;
    case MOBAGameTurnState::Turn3_Tactics:
        m_Model.gameTurn.Set(MOBAGameTurnState::Turn3_Running);
        break;
    default:
        break;
    }
}

void MOBAController::MFinishGame() {
    // Makes the end of a match happen once: the flag is lowered before anything else, so a second
    // full-progress signal stops here and MTick no longer moves the race.
    if (!m_Model.isGameRunning.Get())
        return;
    m_Model.isGameRunning.Set(false);
    const bool won = m_Model.GetIfBlueProgressBigger();
    if (m_Window)
        m_Window->SetGameOver();
    m_Result.ShowResult(m_Window ? m_Window->ResultView() : Ref<MOBAResult>(), won);
}

void MOBAController::MRetryGame() {
    if (!m_Window)
        return;
    // The timer and the signal handlers are still in place from MInitGame, so only the panel, the
    // model and the scene need resetting.
    m_Result.Hide();
    m_Model.ResetBeforeStart();
    m_Window->ResetScene();
}

void MOBAController::CloseView() {
    // m_Window stays set while the hall opens, so m_Closing is what stops a second press from
    // starting the return again.
    if (!m_Window || m_Closing)
        return;
    m_Closing = true;
    const Ref<GameViewBase> hall = GameViewManager::Instance().GetOrLoad(GameViewName::GameView_Main);
    // If the hall cannot be had, the match is still torn down, so that the player is not stuck on
    // its result.
    if (!hall) {
        OnHallReopened();
        return;
    }
    // The match window is closed in the callback, when the hall is already open.
    hall->Open({this, &MOBAController::OnHallReopened});
}

void MOBAController::OnHallReopened() {
    // Read first, because the callbacks below may start another match and change the model's type.
    const bool wasLadder = m_Model.GetCurrentGameType() == MOBAGameTyep::Ladder;
    m_Model.isGameRunning.Set(false);
    TimerManager::Instance().Destroy(kTickTimer);
    if (m_Window)
        m_Window->ResetScene();
    MDisInitGame();
    WindowManager::Instance().Close(WindowName::Window_MOBA);
    WindowManager::Instance().RemoveInstance(WindowName::Window_MOBA);
    // The window and both flags are cleared before done runs. A callback that opens the next match
    // then passes the IsPlaying test, and the m_HoldsTheHall it sets is not wiped afterwards.
    m_Window = {};
    m_Closing = false;
    m_HoldsTheHall = false;
    GameDataManager::ESportsMatchUserData().isPractice = false;
    GameRootManager::Instance().ResetMainView();
    MAudioManager::Instance().PlayBGM("BGM_InGame");
    // Moved out and emptied before the call, so that a match opened from inside it can store its
    // own callback without losing it here.
    const Callback<> done = std::move(m_CompleteCallbackThisGameLifeTime);
    m_CompleteCallbackThisGameLifeTime = {};
    done();
    if (wasLadder)
        MEventCentre::Broadcast(MEventType::OnMOBALadderComplete_NoArgs);
    onCloseGameView();
}

const ESportsMatchCfg_Matches* MOBAController::GetCurrentMatch() const {
    return FindCurrentStage(m_Model.matchingID);
}

} // namespace quorin
