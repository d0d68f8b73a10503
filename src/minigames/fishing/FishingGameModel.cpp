/*
 * Runs the fishing game as a state machine driven by Tick and OnClick. Each state gets a timer
 * naming the state that follows when it runs out; a click can change the state earlier, and the
 * next tick then sets up the new state's timer. Score, coins and catches are added on entering
 * Complete_Suc, not by the click itself. ResetBeforeGameStart prepares a play but leaves it
 * stopped, so ticks and clicks are ignored until gameIsRunning is set.
 */
#include "minigames/fishing/FishingGameModel.h"

#include "config/vip/VipGameCfgs.h"
#include "core/log/LLog.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>

namespace quorin {

namespace {

// Reads the leading number and ignores what follows, so "2.5s" gives 2.5 as a float. Text that
// doesn't start with a number, or one out of range, gives 0.
template <class T>
T Number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : T{};
}

} // namespace

std::vector<DefaultGoods> FishingGameModel::GetAwards() const {
    return MiniGameRules::VipCoinsAward(vipCoinsCount.Get());
}

void FishingGameModel::ResetBeforeGameStart(const VipGameCfg* row, int startSpins, int coinWorth,
                                            std::function<float()> random01) {
    if (row) {
        const std::vector<std::string>& params = row->GameParams;
        // With too few parameters the earlier timings and click count stay in force, while the
        // time limit and marks are still taken from the row. A null row keeps all of these.
        if (params.size() < kParamCount) {
            LLog::e("钓鱼游戏", Format("游戏参数 数量不匹配 , 当前{0},需要{1}", params.size(), kParamCount));
        } else {
            m_MinSecond = Number<float>(params[0]);
            m_MaxSecond = Number<float>(params[1]);
            m_PlayerHandleDuration = Number<float>(params[2]);
            needClickToPick = Number<int>(params[3]);
        }
        limitTime = static_cast<float>(row->Value);
        m_Marks = row->AddLotteryNumCondition;
    }
    m_CoinWorth = coinWorth;
    if (random01)
        m_Random = std::move(random01);
    score.Set(0);
    actionState.Set(FishingActionState::NoFishing);
    countdown.Set(limitTime);
    gameIsRunning.Set(false);
    timerState.Set(TimerState{});
    curGotFish.Set(0);
    playerHitFish.Set(0);
    vipCoinsCount.Set(0);
    lotteryAward.Set(startSpins);
    m_Underway = true;
}

void FishingGameModel::Tick(float deltaTime) {
    if (!gameIsRunning.Get())
        return;
    countdown.Set(countdown.Get() - deltaTime);
    // Runs before the timer is read, so a newly entered state starts counting down in this same
    // tick.
    MHandleState();
    TimerState timer = timerState.Get();
    if (!timer.isActive || timer.timer == -1)
        return;
    // The change comes on the tick after the time is used up: 0.5 seconds in steps of 0.2 goes to
    // 0.3, 0.1 and below 0, and the fourth tick switches.
    if (timer.timer > 0) {
        timer.timer -= deltaTime;
        timerState.Set(timer);
    } else if (actionState.Get() != timer.nextState) {
        timer.timer = 0;
        timerState.Set(timer);
        actionState.Set(timer.nextState);
    }
}

void FishingGameModel::Enter(FishingActionState state, float seconds, FishingActionState next) {
    timerState.Set(TimerState{.state = state, .timer = seconds, .nextState = next, .isActive = true});
}

void FishingGameModel::MHandleState() {
    const FishingActionState state = actionState.Get();
    // A timer that already belongs to this state means its entry work is done. This keeps a catch
    // from scoring again on every tick.
    if (timerState.Get().isActive && timerState.Get().state == state)
        return;
    using enum FishingActionState;
    switch (state) {
    case NoFishing:
        // A failed battle leaves its hits behind, so they are cleared before the next fish.
        playerHitFish.Set(0);
        // The wait is spread evenly between the limits: 2 and 5 seconds with a draw of 0.5 give
        // 3.5.
        Enter(state, m_MinSecond + (m_MaxSecond - m_MinSecond) * m_Random(), Fishing_Slight);
        return;
    case Fishing_Slight: {
        constexpr float kTrembles[] = {0, 0.5f, 1};
        // A draw of 0.5 picks index 1, half a second. The cap at 2 keeps a draw of exactly 1
        // inside the table.
        const std::size_t pick = std::min<std::size_t>(static_cast<std::size_t>(m_Random() * 3), 2);
        Enter(state, kTrembles[pick], Fishing_Down);
        return;
    }
    case Fishing_Down:
        // Missing this moment isn't a failure: the float simply goes back to waiting.
        Enter(state, m_PlayerHandleDuration, NoFishing);
        return;
    case FishingFinish_Battle:
        Enter(state, playerHandleOvertime, Complete_Fail);
        return;
    case Complete_Suc: {
        curGotFish.Set(curGotFish.Get() + 1);
        score.Set(score.Get() + kScorePerFish);
        const int coins = m_Random() < kCoinChance ? m_CoinWorth : 0;
        vipCoinsCount.Set(vipCoinsCount.Get() + coins);
        // The timer is set before the callback, which is told 0 when the catch brought no coins.
        Enter(state, kShowSeconds, NoFishing);
        if (onPickFish)
            onPickFish(coins);
        return;
    }
    case Complete_Fail:
        Enter(state, kShowSeconds, NoFishing);
        return;
    }
}

void FishingGameModel::OnClick() {
    if (!gameIsRunning.Get())
        return;
    using enum FishingActionState;
    switch (actionState.Get()) {
    case Fishing_Slight:
        // Clicking during the slight tremble is too early and loses the fish.
        actionState.Set(Complete_Fail);
        return;
    case Fishing_Down:
        actionState.Set(FishingFinish_Battle);
        return;
    case FishingFinish_Battle:
        playerHitFish.Set(playerHitFish.Get() + 1);
        // The click that began the battle isn't counted: with 3 needed, the third click after it
        // lands the fish.
        if (playerHitFish.Get() >= needClickToPick) {
            playerHitFish.Set(0);
            actionState.Set(Complete_Suc);
        }
        return;
    default:
        return;
    }
}

bool FishingGameModel::FinishGame() {
    // Only the first call after a reset ends the game; later ones return false and change nothing.
    if (!m_Underway)
        return false;
    m_Underway = false;
    // A fish still being fought when the game ends counts as lost.
    actionState.Set(actionState.Get() == FishingActionState::FishingFinish_Battle
                        ? FishingActionState::Complete_Fail
                        : FishingActionState::NoFishing);
    gameIsRunning.Set(false);
    return true;
}

int FishingGameModel::AddSpinsForCatch() {
    // Each mark equal to the current catch gives one spin, so marks 3, 3 and 5 give two at the
    // third fish. Calling this twice for one catch would add them twice.
    const int spins = static_cast<int>(std::ranges::count(m_Marks, std::to_string(curGotFish.Get())));
    lotteryAward.Set(lotteryAward.Get() + spins);
    return spins;
}

int FishingGameModel::GetNextLotteryFishRemain() const {
    return MiniGameRules::RemainToNextMark(MiniGameRules::ParseLadder(m_Marks), curGotFish.Get());
}

} // namespace quorin
