/*
 * Keeps the rules and numbers of a stick-bridge play and draws nothing itself.
 * ResetBeforeStartGame, InitGame and CreateNextPillar must run in that order, since each builds on
 * the positions left by the one before. Tick then grows the stick until it falls, MGenNextMoveInfo
 * fixes the result of the walk at that moment, and OnMoveFinish applies it later, once the caller
 * has shown the walk. playerState moves from ReadyMove to PillarGrow to Moving, and returns to
 * ReadyMove only after a landing that does not end the play.
 */
#include "minigames/stick/StickGameModel.h"

#include "config/vip/VipGameCfgs.h"
#include "core/log/LLog.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace quorin {

std::vector<DefaultGoods> StickGameModel::GetAwards() const {
    return MiniGameRules::VipCoinsAward(vipCoins.Get());
}

// The ladder is replaced even when the row is missing or has the wrong number of parameters;
// winStep and the tuning values change only when all kParamCount parameters are there.
void StickGameModel::ResetBeforeStartGame(const VipGameCfg* row, int startSpins) {
    isGameRunning.Set(false);
    isFinished = false;
    playerStickLength.Set(0);
    playerState.Set(PlayerState::ReadyMove);
    nextPillar.Set({});
    playerPillar.Set({});
    playerPos.Set(0);
    mapPos.Set(0);
    score.Set(0);
    vipCoins.Set(0);
    lotteryCount.Set(startSpins);
    playerMoveStep.Set(0);
    m_NextMoveInfo.reset();
    m_Ladder = row ? MiniGameRules::ParseLadder(row->AddLotteryNumCondition) : std::vector<int>{};
    if (!row)
        return;
    if (row->GameParams.size() != kParamCount) {
        LLog::e("断言", Format("棍子游戏 参数配置错误,当前参数数量{0}", row->GameParams.size()));
        return;
    }
    defaultMapPos = MiniGameRules::ParamAt(*row, 0);
    stickGrowSpeed = MiniGameRules::ParamAt(*row, 1);
    nextPillarMinDistance = MiniGameRules::ParamAt(*row, 2);
    pillarCenter = MiniGameRules::ParamAt(*row, 3);
    winStep = row->Value;
}

// pillarCenter is the share of the width cut from each end: at 0.3 a pillar 200 wide gets an
// offset of 60, so its centre zone runs from 60 to 140.
StickGameModel::StickGamePillar StickGameModel::MakePillar(float posFromStart, float width, int index,
                                                           bool hasCoin) const {
    return {.posFromStart = posFromStart,
            .width = width,
            .index = index,
            .hasCoin = hasCoin,
            .offsetLeftRight = pillarCenter * width};
}

// Adds to mapPos, so it relies on the reset having set it to 0. With the default tuning the
// character starts at 0 + 200 - 30 - 20 = 150 and the scroll at 50.
void StickGameModel::InitGame() {
    playerPillar.Set(MakePillar(0, kFirstPillarWidth, 0, false));
    playerPos.Set(GetClampFitPos(playerPillar.Get()));
    mapPos.Set(mapPos.Get() + defaultMapPos);
}

// Widths shrink by a tenth per pillar down to 70. After the first pillar (200 wide) the width is
// 180: a draw of 300 leaves a gap of 120 and puts the pillar at 320, while a draw of 100 would
// give -80 and is raised to the minimum gap of 20. The index is the number of steps taken so far.
const StickGameModel::StickGamePillar& StickGameModel::CreateNextPillar(int draw, bool hasCoin) {
    const StickGamePillar& current = playerPillar.Get();
    const float width = std::max(kMinPillarWidth, kPillarShrink * current.width);
    const float gap = std::max(nextPillarMinDistance, static_cast<float>(draw) - width);
    nextPillar.Set(
        MakePillar(current.posFromStart + current.width + gap, width, playerMoveStep.Get(), hasCoin));
    return nextPillar.Get();
}

// The press that starts the stick also grows it in the same tick. At the default speed of 10 the
// limit of 640 is reached after 64 ticks, about 3.2 seconds, and the stick then falls even if
// still held.
StickGameModel::TickResult StickGameModel::Tick(bool held, bool fitGap) {
    if (!isGameRunning.Get())
        return TickResult::None;
    TickResult result = TickResult::None;
    if (playerState.Get() == PlayerState::ReadyMove && held) {
        playerState.Set(PlayerState::PillarGrow);
        result = TickResult::StartGrow;
    }
    if (playerState.Get() != PlayerState::PillarGrow)
        return result;
    if (!held) {
        MGenNextMoveInfo();
        return TickResult::Fall;
    }
    playerStickLength.Set(std::min(playerStickLength.Get() + stickGrowSpeed, kStickLenLimit));
    if (fitGap)
        playerStickLength.Set(GetNextPillarDistance(true, true));
    if (playerStickLength.Get() >= kStickLenLimit) {
        MGenNextMoveInfo();
        return TickResult::Fall;
    }
    return result == TickResult::StartGrow ? result : TickResult::Grow;
}

// With the character at 150 and the next pillar from 320 to 500, a stick of 200 has its tip at 150
// + 200 + 30 = 380. That is inside the centre zone of 374 to 446, so the walk is a perfect one and
// ends at 450. A stick of 130 reaches only 310, and the walk ends there in a fall.
const StickGameModel::NextMoveInfo& StickGameModel::MGenNextMoveInfo() {
    playerState.Set(PlayerState::Moving);
    const float tip = playerPos.Get() + playerStickLength.Get() + defaultStickOffset;
    const StickGamePillar& next = nextPillar.Get();
    const bool on = next.GetIfPlayerOnPillar(tip);
    const bool centre = next.GetIfPlayerOnPillarCenter(tip);
    const float end = on ? GetClampFitPos(next) : tip;
    m_NextMoveInfo = NextMoveInfo{.basePos = tip,
                                  .moveLength = end - playerPos.Get(),
                                  .willFall = !on,
                                  .willCrit = centre,
                                  .playerPos = end};
    playerStickLength.Set(0);
    return *m_NextMoveInfo;
}

// Without a planned move it returns an empty outcome and changes nothing. A fall still moves the
// character and the scroll, but adds no step, score or coin.
StickGameModel::MoveOutcome StickGameModel::OnMoveFinish(int coinWorth) {
    MoveOutcome outcome;
    if (!m_NextMoveInfo)
        return outcome;
    const NextMoveInfo move = *m_NextMoveInfo;
    playerPos.Set(move.playerPos);
    mapPos.Set(mapPos.Get() + move.moveLength);
    if (move.willFall) {
        outcome.finished = true;
        return outcome;
    }
    outcome.landed = true;
    // The step is counted before GetIsWin is asked and before the next pillar takes its index from
    // playerMoveStep.
    outcome.addedSpin = AddPlayerStep();
    outcome.crit = move.willCrit;
    outcome.points = move.willCrit ? MiniGameRules::kScorePerPerfect : MiniGameRules::kScorePerSuccess;
    score.Set(score.Get() + outcome.points);
    if (nextPillar.Get().hasCoin) {
        outcome.gotCoin = true;
        vipCoins.Set(vipCoins.Get() + coinWorth);
        StickGamePillar landed = nextPillar.Get();
        // The coin is cleared before the pillar is copied to playerPillar, so the copy does not
        // carry it.
        landed.hasCoin = false;
        nextPillar.Set(landed);
    }
    if (GetIsWin()) {
        outcome.finished = true;
        return outcome;
    }
    playerPillar.Set(MakePillar(nextPillar.Get().posFromStart, nextPillar.Get().width, nextPillar.Get().index,
                                nextPillar.Get().hasCoin));
    playerState.Set(PlayerState::ReadyMove);
    return outcome;
}

// Any non-zero ladder value for the new step adds a single spin.
bool StickGameModel::AddPlayerStep() {
    playerMoveStep.Set(playerMoveStep.Get() + 1);
    if (MiniGameRules::SpinsAt(m_Ladder, playerMoveStep.Get()) == 0)
        return false;
    lotteryCount.Set(lotteryCount.Get() + 1);
    return true;
}

// With both flags set this is the stick length whose tip meets the pillar's centre, because the
// tip is measured from the foot and not from the character.
float StickGameModel::GetNextPillarDistance(bool center, bool includeStickOffset) const {
    const StickGamePillar& next = nextPillar.Get();
    return (center ? next.width / 2 : 0) + next.posFromStart - playerPos.Get() -
           (includeStickOffset ? defaultStickOffset : 0);
}

// The stick's foot stands defaultStickOffset ahead of the character, so this leaves the foot
// fitPillarRightOffset inside the right edge. On the narrowest pillar, 70 wide, the character
// still stands 20 in from the left edge.
float StickGameModel::GetClampFitPos(const StickGamePillar& pillar) const {
    return pillar.posFromStart + pillar.width - defaultStickOffset - fitPillarRightOffset;
}

int StickGameModel::GetNextAwardStepRemain() const {
    return MiniGameRules::RemainToNextMark(m_Ladder, playerMoveStep.Get());
}

} // namespace quorin
