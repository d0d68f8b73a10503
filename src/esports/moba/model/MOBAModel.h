#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "economy/goods/Goods.h"
#include "engine/base/Signal.h"
#include "esports/moba/model/MOBAEnums.h"
#include "esports/moba/model/MOBALadderPersonModel.h"
#include "save/ModelProperty.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

struct ESportsMatchCfg;
struct ESportsMatchCfg_Matches;
struct MOBAUserData_SimulateEnemyArgs;
struct NewMOBAGameSetting;
struct NewMOBALadderEnemyCfg;

/// What decided one turn: its tactics or rune duel, or its quick-time game, and who took it.
struct MOBATurnOutcome {
    int turn = 0;
    /// The text id of the game's name.
    std::string game;
    MOBAGameTacticsResult result = MOBAGameTacticsResult::Nil;
};

/// The one match that can run at a time: the race of the two sides, its turns and the rules that decide it,
/// and what screens ask of the team outside a match. It keeps nothing over a restart.
class MOBAModel {
public:
    using GameTyep = MOBAGameTyep;
    using GameTurnState = MOBAGameTurnState;
    using GameTacticsResult = MOBAGameTacticsResult;

    /// One tick of the race adds the speed times this; just below 0.2 in single precision.
    static constexpr float kMoveTimeBase = 0.19999999f;
    static constexpr float kTurn2Progress = 33;
    static constexpr float kTurn3Progress = 66;
    static constexpr float kEndProgress = 99;
    /// No cap on the speed outside the ladder.
    static constexpr float kNoSpeedLimit = 2147483648.0f;

    GameTyep GetCurrentGameType() const;
    bool isPractice() const;

    void ResetBeforeStart();
    void ResetBeforeStart_Normal(std::string matchID);
    void ResetBeforeStart_Ladder(MOBALadderPerson enemy, float awardMul);
    void MResetParamsCommon();
    void MInitNormalSpeed();
    void MInitLadderSpeed();

    void AddProgress(float moveTimeBase);
    void MCheckProgress();
    float GerBiggerProgressNow() const;
    bool GetIfBlueProgressBigger() const;
    /// The speed factors of this tick: the latest tactics winner's factor applied, before the cap.
    float PlayerSpeed() const;
    float EnemySpeed() const;

    /// Whether blue is ahead when the race ends, should both sides keep their present pace. In the last turn
    /// the paces no longer change, so this is the outcome; in the others it is the side ahead now.
    bool GetIfBlueFinishesAhead() const;
    /// The side that the commentary favours: the one that finishes ahead, which late in the last turn need
    /// not be the one ahead.
    MOBATeamColorEnum GetCommentarySide() const;
    /// A line of commentary for the side ahead in the running turn, in the player's language, never one said
    /// before in this match; empty in tactics and once the turn's lines are all said. In the last turn a side
    /// ahead that is being caught is told so, rather than that it is about to win.
    std::string GetRandTextByGameTurn();
    /// Why a lost match was lost, in the player's language: the games that the rivals took, or their
    /// strength where they took none.
    std::string GetDefeatReason() const;
    std::string GetLadderFirstEventLan(MOBARuneEnum type) const;
    float GetQteDifficultyReleaseDegree(MOBARuneEnum qteType) const;
    std::vector<DefaultGoods> GetLadderAwards(bool isWin) const;

    const ESportsMatchCfg_Matches* GetMOBAMatchByType() const;
    const ESportsMatchCfg* GetMOBAConfig() const { return GetMOBAConfig(matchingID); }
    static const ESportsMatchCfg* GetMOBAConfig(const std::string& id);
    static const NewMOBAGameSetting& GetGameSettings();
    /// The tournament has been won at least once.
    static bool GetIfMatchComlete(const std::string& id);
    /// The ladder opens once its tournament is won.
    static bool IsUnlock();
    static constexpr const char* kLadderTournament = "match_1002";
    static std::int64_t GetBattlePoint(const std::string& id);
    static std::int64_t GetBattlePointTotal();
    /// The player as a ladder entrant, as of now.
    static MOBALadderPerson GetPlayerInifo();

    // The ladder: bands of ranks, the persistent top ten, the weekly season and the offers.
    /// The band that holds a rank, or the one with the highest last rank; null only for an empty table.
    static const NewMOBALadderEnemyCfg* GetEnemyConfigByRank(int rank);
    /// The portrait level of a rank; 1 when no band holds it.
    static int GetRankLevel(std::int64_t rank);
    /// A made-up opponent at a rank, drawn from its band.
    static MOBALadderPerson CreateNewEnemyData(int rank);
    static MOBALadderPerson GetNewPersonModel(const MOBAUserData_SimulateEnemyArgs& args);
    static MOBAUserData_SimulateEnemyArgs ToArgs(const MOBALadderPersonModel& person);
    /// Ends the season when its Monday has come, and keeps the player's place in the top ten; saves.
    void CheckAndRefreshSeasonIfNeed();
    /// Exactly ten places in rank order, after the season check; a missing one is null.
    std::vector<MOBALadderPerson> GetTop10();
    std::vector<MOBAUserData_SimulateEnemyArgs> MGetNewTop10(int count) const;
    static void MSetRankByIndex(std::deque<MOBAUserData_SimulateEnemyArgs>& list);
    /// The player loses his rank at a season's end.
    void MOnRefreshLadderSeason();
    /// Whoever stands at a rank: one of the top ten, or a new opponent below them; null below 0.
    MOBALadderPerson MGetChallengeEnemy(int hopeEnemyRank);
    /// Draws up to three offers above the anchor, if there are none.
    void RefreshEnemyInPop();
    /// How many draws the offers may take before they keep what they have.
    static constexpr int kOfferTries = 200;

    /// Empty in a ladder match.
    std::string matchingID;
    MOBALadderPerson ladderEnemy;
    /// The ladder's offers; empty means that they are drawn anew.
    std::vector<MOBALadderPerson> ladderEnemyInPop;
    ModelProperty<bool> isGameRunning{false};
    ModelProperty<float> redProgress{0};
    ModelProperty<float> blueProgress{0};
    ModelProperty<GameTurnState> gameTurn{GameTurnState::Nil};
    /// Seconds to the next line of commentary.
    float showTextInterval = 0;
    /// The text ids of the commentary said in this match.
    std::vector<std::string> saidCommentary;
    GameTacticsResult tacticsResult = GameTacticsResult::Nil;
    /// The turns decided so far in this match, in order.
    std::vector<MOBATurnOutcome> turnOutcomes;
    Signal<> onProgressFull;
    ModelProperty<int> MOBALadderRremainTimes;
    ModelProperty<int> MOBALadderRremainAdsTimes;
    ModelProperty<int> MOBALadderRank;
    /// The runes whose game has not been played in this match.
    std::vector<MOBARuneEnum> QteTypePool;
    float m_AwardMul = 0;
    float m_TopMoveWinnerMul = 0;
    float m_PlayerMoveBaseMul = 0;
    float m_EnemyMoveBaseMul = 0;
    float m_CurrentFinalySpeedLimit = 0;
    bool popTop10ShowRedPointFlag = false;
    Signal<> onResetLadderInGame;

private:
    /// p0 to p5 of `TopMovePararms`; a missing or unreadable entry is 0.
    static float TopMoveParam(std::size_t index);
};

} // namespace quorin
