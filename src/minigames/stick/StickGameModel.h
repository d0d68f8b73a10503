#pragma once

#include "minigames/framework/MiniGameRules.h"
#include "save/ModelProperty.h"

#include <optional>
#include <vector>

namespace quorin {

/// The stick bridge, as numbers: the pillars, the stick that grows while the finger is down, and the walk
/// over it. Distances are canvas units along the track from its start; the rules step on the play's tick.
class StickGameModel : public ISubMiniGameModel {
public:
    static constexpr const char* kGameID = "Game1002";
    /// Seconds between two ticks.
    static constexpr float kTickSeconds = 0.05f;
    static constexpr float kFirstPillarWidth = 200;
    static constexpr float kMinPillarWidth = 70;
    static constexpr float kPillarShrink = 0.9f;
    /// A new pillar's draw runs from 0 to this, gap and width together.
    static constexpr int kPillarDrawMax = 424;
    static constexpr float kStickLenLimit = 640;
    static constexpr std::size_t kParamCount = 4;

    enum class PlayerState { ReadyMove = 0, PillarGrow = 1, Moving = 2 };

    struct StickGamePillar {
        float posFromStart = 0;
        float width = 0;
        int index = 0;
        bool hasCoin = false;
        /// The part of each end that lies outside the centre zone.
        float offsetLeftRight = 0;

        bool GetIfPlayerOnPillar(float x) const { return posFromStart <= x && x <= posFromStart + width; }
        bool GetIfPlayerOnPillarCenter(float x) const {
            return posFromStart + offsetLeftRight <= x && x <= posFromStart + width - offsetLeftRight;
        }
    };

    struct NextMoveInfo {
        /// The stick's tip.
        float basePos = 0;
        float moveLength = 0;
        bool willFall = false;
        bool willCrit = false;
        /// Where the walk ends.
        float playerPos = 0;
    };

    /// What a tick did to the stick.
    enum class TickResult { None, StartGrow, Grow, Fall };

    /// What the end of a walk did.
    struct MoveOutcome {
        bool landed = false;
        bool crit = false;
        int points = 0;
        bool gotCoin = false;
        bool addedSpin = false;
        /// The play is over: fallen, or the last step taken.
        bool finished = false;
    };

    std::string GetGameID() const override { return kGameID; }
    std::int64_t GetScore() const override { return score.Get(); }
    std::vector<DefaultGoods> GetAwards() const override;
    bool GetIsWin() const override { return playerMoveStep.Get() >= winStep; }
    int GetLotteryCount() const override { return lotteryCount.Get(); }

    /// A new play. A row without its four tuning numbers keeps the tuning of the last play.
    void ResetBeforeStartGame(const VipGameCfg* row, int startSpins);
    /// The first pillar, the character on it and the view's opening scroll.
    void InitGame();
    /// The next pillar from a draw of 0 to `kPillarDrawMax`.
    const StickGamePillar& CreateNextPillar(int draw, bool hasCoin);
    /// One tick of the stick while the play runs: it starts and grows while `held`, and falls once let go
    /// or at its longest. Nothing while the play does not run. With `fitGap` (the developer's god mode) a
    /// growing stick reaches the next pillar's centre exactly.
    TickResult Tick(bool held, bool fitGap = false);
    /// The fall of the stick: where the walk ends, and whether it lands.
    const NextMoveInfo& MGenNextMoveInfo();
    /// The end of the walk: the view follows, the step scores, and the play goes on or ends. `coinWorth` is
    /// what a coin on the landed pillar pays.
    MoveOutcome OnMoveFinish(int coinWorth);

    float GetNextPillarDistance(bool center, bool includeStickOffset) const;
    float GetClampFitPos(const StickGamePillar& pillar) const;
    int GetNextAwardStepRemain() const;
    const std::optional<NextMoveInfo>& GetNextMoveInfo() const { return m_NextMoveInfo; }
    /// Where the stick stands: its foot, a little ahead of the character.
    float StickFoot() const { return playerPos.Get() + defaultStickOffset; }

    float defaultPillarHeight = 330;
    float defaultPlayerHeight = 320;
    float defaultMapPos = 50;
    float stickGrowSpeed = 10;
    float defaultStickOffset = 30;
    float fitPillarRightOffset = 20;
    int winStep = 20;
    float createCoinsProb = 0.5f;
    float nextPillarMinDistance = 20;
    float pillarCenter = 0.3f;

    ModelProperty<StickGamePillar> nextPillar;
    ModelProperty<StickGamePillar> playerPillar;
    ModelProperty<float> playerStickLength;
    ModelProperty<bool> isGameRunning;
    ModelProperty<PlayerState> playerState;
    ModelProperty<float> playerPos;
    ModelProperty<float> mapPos;
    ModelProperty<int> score;
    ModelProperty<int> vipCoins;
    ModelProperty<int> lotteryCount;
    ModelProperty<int> playerMoveStep;
    /// From the play's end, by a fall, the last step or the quit button, until the next reset.
    bool isFinished = false;

private:
    StickGamePillar MakePillar(float posFromStart, float width, int index, bool hasCoin) const;
    bool AddPlayerStep();

    std::vector<int> m_Ladder;
    std::optional<NextMoveInfo> m_NextMoveInfo;
};

} // namespace quorin
