#pragma once

#include "minigames/framework/MiniGameRules.h"
#include "save/ModelProperty.h"

#include <functional>
#include <vector>

namespace quorin {

/// The pond, as numbers: a fish comes after a wait, the float trembles, then dips; a strike on the dip
/// hooks it, and enough taps before the line gives catch it. The clock of the whole play runs down.
class FishingGameModel : public ISubMiniGameModel {
public:
    static constexpr const char* kGameID = "Game1003";
    /// Seconds between two steps of the pond.
    static constexpr float kTick = 0.1f;
    static constexpr int kScorePerFish = 200;
    static constexpr float kCoinChance = 0.5f;
    /// How long the caught or lost fish is shown before the next wait.
    static constexpr float kShowSeconds = 1.5f;
    static constexpr std::size_t kParamCount = 4;

    enum class FishingActionState {
        NoFishing = 0,
        Fishing_Slight = 1,
        Fishing_Down = 2,
        FishingFinish_Battle = 3,
        Complete_Suc = 4,
        Complete_Fail = 5,
    };

    /// The timer of one action state: what it was made for, what comes when it runs out.
    struct TimerState {
        FishingActionState state = FishingActionState::NoFishing;
        float timer = 0;
        FishingActionState nextState = FishingActionState::NoFishing;
        bool isActive = false;
    };

    std::string GetGameID() const override { return kGameID; }
    std::int64_t GetScore() const override { return score.Get(); }
    std::vector<DefaultGoods> GetAwards() const override;
    /// The pond has no target: a play that lands a fish is a success, one that lands none is over.
    bool GetIsWin() const override { return score.Get() > 0; }
    int GetLotteryCount() const override { return lotteryAward.Get(); }

    /// A new play. The row gives the length and, with all four of its parameters, the waits, the bite and
    /// the taps; `random01` gives numbers in [0, 1). `coinWorth` is what a paying catch brings.
    void ResetBeforeGameStart(const VipGameCfg* row, int startSpins, int coinWorth,
                              std::function<float()> random01);

    /// One step of the play's clock and of the pond.
    void Tick(float deltaTime);
    void MHandleState();
    /// The one button: strike or reel, as the state asks.
    void OnClick();
    /// A tap would strike or reel now: the float is down or the fish is on the line.
    bool WaitsForATap() const {
        return gameIsRunning.Get() && (actionState.Get() == FishingActionState::Fishing_Down ||
                                       actionState.Get() == FishingActionState::FishingFinish_Battle);
    }
    /// The clock is out, or the player stops: a fish being reeled in is lost. Once, the intro included;
    /// false when the play had ended already.
    bool FinishGame();
    /// From the reset to the end, the intro included.
    bool IsUnderway() const { return m_Underway; }
    /// After a catch: a spin for each mark equal to the fish caught; the spins added.
    int AddSpinsForCatch();
    /// Fish still to catch for the next spin; 0 when none is left to earn.
    int GetNextLotteryFishRemain() const;

    /// The coins of a catch, 0 when it paid none; called as the catch is made.
    std::function<void(int)> onPickFish;

    // Tuning.
    float m_MinSecond = 1;
    float m_MaxSecond = 3;
    float m_PlayerHandleDuration = 1.5f;
    float playerHandleOvertime = 3;
    float limitTime = 60;
    int needClickToPick = 10;

    ModelProperty<TimerState> timerState;
    ModelProperty<int> curGotFish;
    ModelProperty<int> score;
    ModelProperty<FishingActionState> actionState;
    ModelProperty<float> countdown;
    ModelProperty<bool> gameIsRunning;
    ModelProperty<int> playerHitFish;
    ModelProperty<int> vipCoinsCount;
    ModelProperty<int> lotteryAward;

private:
    void Enter(FishingActionState state, float seconds, FishingActionState next);

    std::vector<std::string> m_Marks;
    int m_CoinWorth = 0;
    bool m_Underway = false;
    std::function<float()> m_Random = [] { return 0.5f; };
};

} // namespace quorin
