#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/Singleton.h"
#include "economy/goods/Goods.h"
#include "economy/operations/DoubledClaim.h"
#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "esports/moba/model/MOBAModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class GetCurrentESportsMOBAGameAwardsOperation;
class IMOBAQteController;
class Node;
class Pop_MOBALadder;
class Window_MOBA;
struct ESportsMatchCfg_Matches;

/// Runs a match from the screen that asks for one until the player leaves its result: the window behind a
/// transition, the race on a timer, the tactics of turn 1, a quick-time game in turns 2 and 3, and the
/// result with its awards. Whatever it delays runs on the window, so it ends with the window.
class MOBAController : public Singleton<MOBAController> {
public:
    using GameTacticsResult = MOBAGameTacticsResult;

    /// Seconds between ticks of the race. The timer fires at most once a frame, so a tick is a frame.
    static constexpr float tick = 0.01f;
    static constexpr const char* kTickTimer = "MOBATick";
    static constexpr const char* MOBAAssetbundle = "newmoba";

    MOBAModel& model() { return m_Model; }
    const MOBAModel& model() const { return m_Model; }

    /// A tournament stage or a practice; `onComplete` runs when the window has closed again.
    void OpenView(std::string mobaGameID, Callback<> onComplete);
    void OpenLadderView(MOBALadderPerson enemy, float awardMul, Callback<> onComplete);
    bool IsPlaying() const;
    /// From the request for a match until the player is back in the hall, including the transitions.
    bool HoldsTheHall() const { return m_HoldsTheHall; }
    void CloseView();
    /// The hall's match button: the tournament under way, or the choice of one.
    void OpenSelectPop();

    /// Binds the ladder's counters and rank to their records; again after every start and day.
    void InitCtrl();
    /// Listens for the game's start and day boundary. A restore of the save drops every listener, so every
    /// start of the game calls this before it announces itself.
    void ListenToGame();
    /// What a new rank does: keeps the best, saves, and leaves the rise to be shown.
    void OnLadderRankChanged();
    /// A rank that rose and waits for its view: whether it is the best ever, the player's card from before
    /// and the opponent that was beaten.
    struct RankRise {
        bool isBest = false;
        MOBALadderPerson before;
        MOBALadderPerson enemy;
    };
    const std::optional<RankRise>& PendingRankRise() const { return m_PendingRankRise; }
    void ClearPendingRankRise() { m_PendingRankRise.reset(); }
    /// The ladder's popup: the season check, the attacks while away, the rise of the rank, the offers, the
    /// top ten and the runes.
    void OpenLadderSelectPop();
    void OpenLadderRunePop(MOBARuneEnum runeType);
    /// The rune is below its top level and the bag holds its next level's price.
    static bool CanLevelUpRune(MOBARuneEnum runeType);
    void OpenLadderTimesAddPop();
    /// What a challenge from the offer at `order` (1 to 3, best rank first) multiplies its award by; 0 off
    /// it.
    static float LadderAwardMul(int order);
    /// What a watched advert gives: one more challenge for one of today's extra ones. Refused, with its
    /// message, when none are left.
    bool AddLadderTimesByAd();
    void MInitModel();
    void MInitGame();
    void MTick();
    void MOnTurnChanged();
    void MTurnChanged_Normal();
    void MTurnChanged_Practice() { MTurnChanged_Normal(); }
    void MTurnChanged_Ladder();
    void MGenRandNextQTE(Callback<bool> onComplete);
    /// Draws a rune from the pool and takes it out; null when no rune left has a game.
    IMOBAQteController* MGetRandNextHandler();
    void MShowTemplate(MOBARuneEnum runeType, Ref<Node> gameViewParent, Callback<> onStartGame);
    /// Every quick-time game calls this when it ends: after `prevDelay` seconds the banner comes up under
    /// `root`, fades the game out when confirmed, and then runs `onComplete`.
    void ShowQTEEventResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType, Callback<> onComplete,
                            float prevDelay);
    /// Fades every graphic below `root` from clear white to its own colour, or back.
    static void TurnGraphicAlphaIncludeSkeleton(bool isOn, Ref<Node> root, float turnTime);
    void MSetTacticsResult(GameTacticsResult result);
    GameTacticsResult MGetBattleResult(int playerAttribute, MOBARuneEnum runeType) const;
    /// The rune duel's answer for a rune: its name, the player's level of it and the opponent's, with
    /// blanks between where a narrow button may break the line.
    static std::string RuneAnswer(MOBARuneEnum rune, int level, int rivalLevel);
    void MFinishGame();
    void MLastClaimLogic(const std::string& matchingID);
    void MRetryGame();
    void MDisInitGame();
    /// The stage that the tournament records point at; null, with an error, when there is none.
    const ESportsMatchCfg_Matches* GetCurrentMatch() const;
    static void TrySendStatistics(int bestRank);
    /// The side ahead in the race; blue at a tie.
    MOBATeamColorEnum GetCurrentFrontTeam() const;

    Ref<Window_MOBA> GetWindow() const { return m_Window; }
    /// The tactics of the turn-1 board while it is up; empty otherwise.
    std::string CurrentTacticsEvent() const { return m_TacticsView ? m_TacticsEvent : std::string(); }
    Ref<Node> CurrentTacticsView() const { return m_TacticsView; }
    /// The quick-time game of this turn, from its opening to its result; null otherwise.
    IMOBAQteController* CurrentQte() const { return m_CurrentQte; }
    /// What a won stage pays, fixed when the match ends: a practice draw, or empty for the stage's own.
    const std::optional<std::vector<DefaultAward>>& TempAward() const { return m_TempAward; }
    const std::optional<std::vector<DefaultAward>>& TempPracticeAward() const { return m_TempPracticeAward; }

    Signal<> onCloseGameView;

private:
    friend Singleton;
    MOBAController() = default;
    void OnSingletonInit() override;

    void OpenWindow(Callback<> onOpened);
    void OpenTactics();
    void OpenRuneDuel();
    void OnRuneChosen(MOBARuneEnum rune);
    void ShowResult(bool won);
    /// Pays a won stage once, and then closes the match.
    void ClaimStage(bool getDouble);
    void PayStage(bool getDouble);
    /// A ladder win's rank as the claim will leave it, and where it came from.
    std::string LadderWinLine() const;
    void ClaimLadder(int factor);
    void OnLadderChallenge(int order, const MOBALadderPerson& enemy);
    void FillLadderRunes();
    void FillLadderRemainTimes();
    void SetLadderSeasonButtons();
    void FillRunePop(MOBARuneEnum runeType);
    void OnRuneLevelUp(MOBARuneEnum runeType);
    void ExitLostMatch(bool resetTournament);
    void HideNormalResult();
    void OnHallReopened();
    void OnTacticChosen(const std::string& answer);
    Routine QteResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType, Callback<> onComplete,
                      float prevDelay);

    MOBAModel m_Model;
    Ref<Window_MOBA> m_Window;
    /// The ladder's popup while it is open.
    Ref<Pop_MOBALadder> m_LadderPop;
    Callback<> m_CompleteCallbackThisGameLifeTime;
    Ref<Node> m_TacticsView;
    /// A won stage's claim, dropped after the first: an ad that answers late must not pay twice.
    std::shared_ptr<DoubledClaim<ClaimedGoods>> m_Claim;
    std::optional<std::vector<DefaultAward>> m_TempAward;
    std::optional<std::vector<DefaultAward>> m_TempPracticeAward;
    std::vector<DefaultGoods> m_LadderGoods;
    bool m_LadderClaimed = true;
    bool m_IsLadder = false;
    bool m_Closing = false;
    bool m_HoldsTheHall = false;
    std::string m_TacticsEvent;
    /// The text id of the name of what decides the turn under way, kept with its outcome.
    std::string m_TurnGame;
    IMOBAQteController* m_CurrentQte = nullptr;
    MOBARuneEnum m_DrawnRune = MOBARuneEnum::coordination;
    std::optional<RankRise> m_PendingRankRise;
};

} // namespace quorin
