#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/Singleton.h"
#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "esports/moba/controller/MOBAMatchResult.h"
#include "esports/moba/controller/MOBATacticsBoard.h"
#include "esports/moba/ladder/MOBALadderRecords.h"
#include "esports/moba/model/MOBAModel.h"

#include <string>

namespace quorin {

class IMOBAQteController;
class Node;
class Window_MOBA;
struct ESportsMatchCfg_Matches;

/// Runs a match from the screen that asks for one until the player leaves its result: the window behind a
/// transition, the race on a timer, the board of turn 1, a quick-time game in turns 2 and 3, and the
/// result. Whatever it delays runs on the window, so it ends with the window. It owns the one match model,
/// and with it the ladder's counters and rank bound to their records.
class MOBAController : public Singleton<MOBAController> {
public:
    using GameTacticsResult = MOBAGameTacticsResult;

    /// Seconds between ticks of the race. The timer fires at most once a frame, so a tick is a frame.
    static constexpr float tick = 0.01f;
    static constexpr const char* kTickTimer = "MOBATick";
    static constexpr const char* MOBAAssetbundle = "newmoba";

    MOBAModel& model() { return m_Model; }
    const MOBAModel& model() const { return m_Model; }
    MOBALadderRecords& Ladder() { return m_Ladder; }

    /// A tournament stage or a practice; `onComplete` runs when the window has closed again.
    void OpenView(std::string mobaGameID, Callback<> onComplete);
    void OpenLadderView(MOBALadderPerson enemy, float awardMul, Callback<> onComplete);
    bool IsPlaying() const;
    /// From the request for a match until the player is back in the hall, including the transitions.
    bool HoldsTheHall() const { return m_HoldsTheHall; }
    void CloseView();
    /// The match again from its first turn, with the same opponent and speeds: what the retry advert buys.
    void MRetryGame();
    /// The hall's match button: the tournament under way, or the choice of one.
    void OpenSelectPop();

    /// Every quick-time game calls this when it ends: after `prevDelay` seconds the banner comes up under
    /// `root`, fades the game out when confirmed, and then runs `onComplete`.
    void ShowQTEEventResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType, Callback<> onComplete,
                            float prevDelay);
    /// The stage that the tournament records point at; null, with an error, when there is none.
    const ESportsMatchCfg_Matches* GetCurrentMatch() const;
    /// The side ahead in the race; blue at a tie.
    MOBATeamColorEnum GetCurrentFrontTeam() const;

    Ref<Window_MOBA> GetWindow() const { return m_Window; }
    const MOBATacticsBoard& TacticsBoard() const { return m_TacticsBoard; }
    /// The quick-time game of this turn, from its opening to its result; null otherwise.
    IMOBAQteController* CurrentQte() const { return m_CurrentQte; }

    Signal<> onCloseGameView;

private:
    friend Singleton;
    MOBAController() = default;
    void OnSingletonInit() override { m_Ladder.Bind(); }

    void OpenWindow(Callback<> onOpened);
    void MInitGame();
    void MDisInitGame();
    void MTick();
    void MOnTurnChanged();
    void MTurnChanged_Normal();
    void MTurnChanged_Practice() { MTurnChanged_Normal(); }
    void MTurnChanged_Ladder();
    void OpenBoard(bool ladder);
    void MGenRandNextQTE(Callback<bool> onComplete);
    /// Draws a rune from the pool and takes it out; null when no rune left has a game.
    IMOBAQteController* MGetRandNextHandler();
    void MShowTemplate(MOBARuneEnum runeType, Ref<Node> gameViewParent, Callback<> onStartGame);
    Routine QteResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType, Callback<> onComplete,
                      float prevDelay);
    void MSetTacticsResult(GameTacticsResult result);
    void MFinishGame();
    void OnHallReopened();

    MOBAModel m_Model;
    MOBALadderRecords m_Ladder{m_Model};
    MOBATacticsBoard m_TacticsBoard{m_Model};
    MOBAMatchResult m_Result{
        m_Model, {.leave = {this, &MOBAController::CloseView}, .retry = {this, &MOBAController::MRetryGame}}};
    Ref<Window_MOBA> m_Window;
    Callback<> m_CompleteCallbackThisGameLifeTime;
    bool m_Closing = false;
    bool m_HoldsTheHall = false;
    /// The text id of the name of what decides the turn under way, kept with its outcome.
    std::string m_TurnGame;
    IMOBAQteController* m_CurrentQte = nullptr;
    MOBARuneEnum m_DrawnRune = MOBARuneEnum::coordination;
};

} // namespace quorin
