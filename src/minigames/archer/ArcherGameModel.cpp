/*
 * Holds the rules of the archer's round without drawing anything. The aim swings through StepAim,
 * Shoot turns its angle into an arrow, and StepArrow moves that arrow until it hits or expires. A
 * hit then goes to SetHurt, which pays for it and advances the archer's level, and
 * CreateNewEnemyIfNeed picks the next opponent once the climb is done. The archer's level and the
 * enemy's must stay one apart, because shots start from the first and are tested against the
 * second.
 */
#include "minigames/archer/ArcherGameModel.h"

#include "config/vip/VipGameCfgs.h"
#include "core/log/LLog.h"

#include <cmath>
#include <numbers>

namespace quorin {

ArcherGameModel::ArcherGameModel() = default;

std::vector<DefaultGoods> ArcherGameModel::GetAwards() const {
    return MiniGameRules::VipCoinsAward(storeCoins.Get());
}

void ArcherGameModel::ResetBeforeStartGame(int bossHP, const VipGameCfg* row, int startSpins) {
    curLadderInFloorIndex.Set(0);
    gameIsWin.Set(false);
    gameIsRunning.Set(true);
    currentScore.Set(0);
    currentBossHP.Set(bossHP);
    maxBossHP = bossHP;
    storeCoins.Set(0);
    hitCombo.Set(0);
    lotteryAward.Set(startSpins);
    // Without a row there are no plain enemies to count and no marks for spins.
    maxSimpleEnemyCount = row ? row->Value : 0;
    currentSimpleEnemyRemain.Set(maxSimpleEnemyCount);
    m_Ladder.clear();
    if (row) {
        m_Ladder = MiniGameRules::ParseLadder(row->AddLotteryNumCondition);
        // Reports entries that were read as 0 though their text is not "0". Both lists are indexed
        // together, so the parsed ladder must keep one number for each entry, in order.
        for (std::size_t entry = 0; entry < m_Ladder.size(); ++entry)
            if (m_Ladder[entry] == 0 && row->AddLotteryNumCondition[entry] != "0")
                LLog::e("射箭游戏", "抽奖次数奖励配置，遇到错误数据" + row->AddLotteryNumCondition[entry]);
    }
    m_SlightProgress = 0;
    m_SlightClockRotateFlag = false;
    m_Arrow.reset();
    m_EnemyIsBoss = false;
    m_EnemyLevel = 1;
}

Vec2 ArcherGameModel::StandPosition(int level) {
    return {IsRightStand(level) ? kStandX : -kStandX, static_cast<float>(level) * kLevelHeight};
}

void ArcherGameModel::StepAim(float seconds, float degreesPerSecond) {
    // The bounds are checked before the step, so the angle may end a call slightly outside them.
    // Rising from 69.5 by 1 gives 70.5; the next call sets it back to 70, turns it round and goes
    // on to 69.
    if (m_SlightProgress < kAimMin) {
        m_SlightProgress = kAimMin;
        m_SlightClockRotateFlag = false;
    }
    if (m_SlightProgress > kAimMax) {
        m_SlightProgress = kAimMax;
        m_SlightClockRotateFlag = true;
    }
    const float pace = hitCombo.Get() == 0 ? kFirstAimPace : 1.0f;
    const float step = degreesPerSecond * pace * seconds;
    m_SlightProgress += m_SlightClockRotateFlag ? -step : step;
}

void ArcherGameModel::SetAim(float degrees, bool falling) {
    m_SlightProgress = degrees;
    m_SlightClockRotateFlag = falling;
}

void ArcherGameModel::Shoot(float speed) {
    const int level = curLadderInFloorIndex.Get();
    // The archer faces the middle, so on the right he shoots to the left.
    const float toward = IsRightStand(level) ? -1.0f : 1.0f;
    // Clamped because StepAim can leave the angle a little past a bound.
    const float radians = std::clamp(m_SlightProgress, kAimMin, kAimMax) * std::numbers::pi_v<float> / 180;
    Arrow arrow;
    // On level 0 the feet are at (216, 0), so the arrow starts at (182, 66) and flies left.
    arrow.position = StandPosition(level) + Vec2(toward * kNock.x, kNock.y);
    arrow.velocity = Vec2(toward * std::cos(radians), std::sin(radians)) * speed;
    m_Arrow = arrow;
}

ArcherGameModel::ArrowHit ArcherGameModel::StepArrow(float seconds) {
    if (!m_Arrow || m_Arrow->isHit)
        return ArrowHit::None;
    Arrow& arrow = *m_Arrow;
    arrow.position += arrow.velocity * seconds;
    arrow.lifeTime -= seconds;
    const Vec2 feet = StandPosition(m_EnemyLevel);
    // The tip is brought into the enemy's own measure instead of enlarging the boxes: a point 90
    // above the boss's feet is tested as 60.
    Vec2 tip = (arrow.position - feet) / (m_EnemyIsBoss ? kBossScale : 1.0f);
    // Enemies are drawn facing left, and mirrored on the left stands to face the middle.
    if (!IsRightStand(m_EnemyLevel))
        tip.x = -tip.x;
    if (kHead.Contains(tip)) {
        arrow.isHit = true;
        return ArrowHit::Head;
    }
    if (kBody.Contains(tip)) {
        arrow.isHit = true;
        return ArrowHit::Body;
    }
    // Tested after the boxes, so a hit in the arrow's last moment still counts.
    return arrow.lifeTime < 0 ? ArrowHit::Expired : ArrowHit::None;
}

// Coins, combo and points are booked before the boss is checked, so the winning hit is paid as
// well. That hit returns early: no climb and no spin.
ArcherGameModel::HurtOutcome ArcherGameModel::SetHurt(bool isCrit, int coinWorth) {
    HurtOutcome outcome;
    storeCoins.Set(storeCoins.Get() + coinWorth);
    hitCombo.Set(hitCombo.Get() + 1);
    currentScore.Set(currentScore.Get() +
                     (isCrit ? MiniGameRules::kScorePerPerfect : MiniGameRules::kScorePerSuccess));
    if (m_EnemyIsBoss) {
        // With 3 hit points the boss climbs after the first and second hits and falls at the
        // third.
        currentBossHP.Set(currentBossHP.Get() - 1);
        if (currentBossHP.Get() <= 0) {
            FinishGame(true);
            outcome.won = true;
            return outcome;
        }
        outcome.moveEnemy = true;
    }
    outcome.climb = true;
    // The combo has already grown, so the first hit asks about level 2. Whatever number the ladder
    // gives, a hit adds one spin at most.
    const int spins = MiniGameRules::SpinsAt(m_Ladder, GetCurrentLadder()) > 0 ? 1 : 0;
    outcome.addedSpin = spins > 0;
    lotteryAward.Set(lotteryAward.Get() + spins);
    curLadderInFloorIndex.Set(curLadderInFloorIndex.Get() + 1);
    if (outcome.moveEnemy)
        m_EnemyLevel = std::min(m_EnemyLevel + 1, kLevelCount - 1);
    return outcome;
}

ArcherGameModel::NextEnemy ArcherGameModel::CreateNewEnemyIfNeed() {
    // With 3 plain enemies the count goes 3, 2, 1 and the boss comes at 0. After the boss's own
    // climbs it is below 0, and None leaves him in place.
    currentSimpleEnemyRemain.Set(currentSimpleEnemyRemain.Get() - 1);
    if (currentSimpleEnemyRemain.Get() > 0) {
        SetEnemy(false, curLadderInFloorIndex.Get() + 1);
        return NextEnemy::Plain;
    }
    if (currentSimpleEnemyRemain.Get() == 0) {
        SetEnemy(true, curLadderInFloorIndex.Get() + 1);
        return NextEnemy::Boss;
    }
    return NextEnemy::None;
}

void ArcherGameModel::SetEnemy(bool isBoss, int level) {
    m_EnemyIsBoss = isBoss;
    m_EnemyLevel = level;
}

// The running flag is the guard: the first call settles the result, and later ones change nothing.
bool ArcherGameModel::FinishGame(bool isWin) {
    if (!gameIsRunning.Get())
        return false;
    gameIsRunning.Set(false);
    gameIsWin.Set(isWin);
    return true;
}

int ArcherGameModel::GetNextAwardLadderRemain() const {
    return MiniGameRules::RemainToNextMark(m_Ladder, GetCurrentLadder(), true);
}

} // namespace quorin
