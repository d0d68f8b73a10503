#pragma once

#include "engine/base/Geometry.h"
#include "minigames/framework/MiniGameRules.h"
#include "save/ModelProperty.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

/// The box jumper, as numbers: boxes slide in at the jumper's feet from the left and the right in turn, a tap
/// jumps, and a box that reaches the jumper while he is not coming down knocks him over. Distances are canvas
/// units of the map, x from its left edge and y up; the rules step once a frame.
class JumpingGameModel : public ISubMiniGameModel {
public:
    static constexpr const char* kGameID = "Game1005";
    static constexpr float kBoxWidth = 170;
    static constexpr float kBoxHeight = 120;
    static constexpr float kJumpSeconds = 0.9f;
    /// How far a box slides per tick for one unit of its speed.
    static constexpr float kBoxStepPerSpeed = 0.2f;
    /// The first boxes all come at the slowest speed.
    static constexpr int kSlowBoxes = 4;
    /// Until the first jump, the first box waits this far short of the jumper's side: from there it reaches
    /// him when a jump begun on the tap is already coming down on it.
    static constexpr float kFirstBoxWait = 44;
    static constexpr float kCoinChance = 0.5f;
    /// The jumper's own rectangle, from his feet.
    static constexpr float kPlayerWidth = 80;
    static constexpr float kPlayerHeight = 110;

    enum class PlayerAction { Idle = 0, JumpingUp = 1, JumpingDown = 2, DeadToLeft = 3, DeadToRight = 4 };

    struct Box {
        int index = 0;
        /// Its bottom.
        float y = 0;
        float width = kBoxWidth;
        float height = kBoxHeight;
        bool boxIsLeft = true;
        bool hasCoin = false;
        /// Its left edge.
        ModelProperty<float> x;
        /// It has stopped and sent the next box.
        ModelProperty<bool> hasFixed;

        float Top() const { return y + height; }
        bool IsOverLaps(const Rect& rect) const;
        bool IsLandOnBox(const Rect& rect, float skinkRange) const;
        bool MInZone(float centerX, float offset) const;
    };

    struct PlayerLandingInfo {
        int boxIndex = 0;
        bool isCrit = false;
    };

    /// What one tick did.
    struct TickOutcome {
        /// A box was set down: the next one (its index here) has been made and sent.
        int sentBox = -1;
        bool landed = false;
        PlayerLandingInfo landing;
        bool gotCoin = false;
        bool addedSpin = false;
        bool died = false;
        bool won = false;
    };

    JumpingGameModel();

    std::string GetGameID() const override { return kGameID; }
    std::int64_t GetScore() const override { return score.Get(); }
    std::vector<DefaultGoods> GetAwards() const override;
    bool GetIsWin() const override { return isWin.Get(); }
    int GetLotteryCount() const override { return lotteryCount.Get(); }

    /// A new play on a map this wide. Without a row the target and the speeds of the last play stay.
    void ResetBeforeGameStart(const VipGameCfg* row, int startSpins, float mapWidth, int coinWorth);
    /// The intro is over: the play runs and the first box comes from the left, to wait beside the jumper
    /// for his first jump.
    void StartRunning();
    /// The first box stands beside the jumper until he jumps.
    bool WaitingForFirstJump() const;

    /// A tap: a jump, only from standing.
    bool MJump();
    /// One tick: the jump goes on, the moving box slides, and the jumper meets it.
    TickOutcome MTick(float seconds, bool godMode = false);
    /// Ends the play once; false when it had ended already.
    bool FinishGame();

    Box* GetMovingBox();
    int GetNextWillClaimLottery() const;
    const std::vector<std::shared_ptr<Box>>& AllBoxes() const { return allBoxCreated; }
    Rect PlayerRect() const;
    /// Where a box stops: in the middle of the map.
    float CentreX() const { return m_MapWidth / 2 - kBoxWidth / 2; }
    float MapWidth() const { return m_MapWidth; }

    /// Draws a number from 0 to 1; the game's own random source unless a test sets another.
    std::function<float()> roll;

    float defaultPlayerHeight = 410;
    /// Where the first box waits for the first jump; none, and it comes on like the others.
    std::optional<float> firstBoxWait = kFirstBoxWait;
    float perfectSkink = 0.4f;
    float jumpHeight = 220;
    int winnerIndex = 24;
    float boxMoveSpeedRandMin = 18;
    float boxMoveSpeedRandMax = 25;
    float boxMoveSpeed = 20;

    ModelProperty<int> score;
    ModelProperty<int> vipCoins;
    ModelProperty<bool> isWin;
    ModelProperty<int> lotteryCount;
    ModelProperty<float> mapScrollHeight;
    ModelProperty<float> playerHeight;
    ModelProperty<bool> isGameRunning;
    ModelProperty<PlayerAction> playerAction;
    ModelProperty<int> playerLandBoxIndex;
    /// From the play's end until the next reset.
    bool isFinished = false;
    std::vector<std::shared_ptr<Box>> allBoxCreated;

private:
    void MSetNextBoxEnter(std::shared_ptr<Box> box);
    void MBoxMove(Box& box, TickOutcome& outcome);
    void MTrySetBoxDown(Box& box, TickOutcome& outcome);
    /// In `godMode` (the developer's) a box that meets a jumper on the way up passes through him.
    void MCheckCol(TickOutcome& outcome, bool godMode);
    void MLandOnBox(const Box& box);
    bool CheckLandingBox();
    void StepJump(float seconds);

    std::vector<std::string> m_Marks;
    float m_MapWidth = 640;
    int m_CoinWorth = 1;
    bool m_Jumping = false;
    bool m_HasJumped = false;
    float m_JumpElapsed = 0;
    float m_JumpFrom = 0;
};

} // namespace quorin
