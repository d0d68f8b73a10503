#pragma once

#include "engine/base/Geometry.h"
#include "minigames/framework/MiniGameRules.h"
#include "save/ModelProperty.h"

#include <optional>
#include <vector>

namespace quorin {

/// The paper archer's tower, as numbers: where the stands are, how the aim swings, where the arrow flies and
/// what a hit earns. Positions are canvas pixels in the tower, x from its middle and y up from the foot.
class ArcherGameModel : public ISubMiniGameModel {
public:
    static constexpr int kFloorCount = 20;
    static constexpr int kLevelCount = 2 * kFloorCount;
    static constexpr int kBossHP = 3;
    static constexpr float kLevelHeight = 170;
    /// A stand's feet, right of the middle on even levels, left on odd ones.
    static constexpr float kStandX = 216;
    static constexpr float kAimMin = 0;
    static constexpr float kAimMax = 70;
    /// The arrow leaves the bow this far from the archer's feet, toward the enemy and up.
    static inline const Vec2 kNock{34, 66};
    /// Seconds that an arrow flies before it counts as a miss.
    static constexpr float kArrowLifeTime = 1.5f;

    /// An enemy's two hit boxes, from its feet; the head is tested first.
    static inline const Rect kHead{{-35, 40}, {30, 105}};
    static inline const Rect kBody{{-24, 3}, {24, 50}};
    /// The boss is drawn larger, and its boxes grow with it.
    static constexpr float kBossScale = 1.5f;

    enum class ArrowHit { None, Head, Body, Expired };
    enum class NextEnemy { Plain, Boss, None };

    struct Arrow {
        Vec2 position{};
        Vec2 velocity{};
        float lifeTime = kArrowLifeTime;
        bool isHit = false;
    };

    /// What a hit did.
    struct HurtOutcome {
        bool won = false;
        bool climb = false;
        /// The hurt boss climbs a level too.
        bool moveEnemy = false;
        bool addedSpin = false;
    };

    ArcherGameModel();

    std::string GetGameID() const override { return "Game1001"; }
    std::int64_t GetScore() const override { return currentScore.Get(); }
    std::vector<DefaultGoods> GetAwards() const override;
    bool GetIsWin() const override { return gameIsWin.Get(); }
    int GetLotteryCount() const override { return lotteryAward.Get(); }

    /// A new play; the row gives the plain enemies before the boss and the marks that earn spins.
    void ResetBeforeStartGame(int bossHP, const VipGameCfg* row, int startSpins);

    static Vec2 StandPosition(int level);
    static bool IsRightStand(int level) { return level % 2 == 0; }

    /// Swings the aim between its bounds at `degreesPerSecond`, slowed until the first hit, so that a
    /// newcomer who taps a moment after the line crosses the first enemy still hits it.
    void StepAim(float seconds, float degreesPerSecond);
    /// How much slower the aim swings before the first hit.
    static constexpr float kFirstAimPace = 0.4f;
    float AimAngle() const { return m_SlightProgress; }
    void SetAim(float degrees, bool falling);

    /// Looses an arrow from the archer's bow along the aim, toward the enemy's side.
    void Shoot(float speed);
    const std::optional<Arrow>& GetArrow() const { return m_Arrow; }
    void DropArrow() { m_Arrow.reset(); }
    /// Moves the arrow and tests it against the enemy one level up; a miss once its life runs out.
    ArrowHit StepArrow(float seconds);

    /// A hit on the enemy: points, maybe a coin, and the climb. `coinWorth` is 0 when no coin drops.
    HurtOutcome SetHurt(bool isCrit, int coinWorth);
    /// After a climb: one plain enemy fewer to come; the boss once they are all gone.
    NextEnemy CreateNewEnemyIfNeed();
    bool EnemyIsBoss() const { return m_EnemyIsBoss; }
    int EnemyLevel() const { return m_EnemyLevel; }
    void SetEnemy(bool isBoss, int level);

    /// Ends the play once; false when it had ended already.
    bool FinishGame(bool isWin);

    /// The number of the level being reached, the foot counting as 1.
    int GetCurrentLadder() const { return hitCombo.Get() + 1; }
    int GetNextAwardLadderRemain() const;
    int PlainEnemiesToCome() const { return std::max(currentSimpleEnemyRemain.Get(), 0); }

    ModelProperty<int> curLadderInFloorIndex;
    ModelProperty<bool> gameIsWin;
    ModelProperty<bool> gameIsRunning;
    ModelProperty<int> currentScore;
    ModelProperty<int> hitCombo;
    ModelProperty<int> currentBossHP;
    ModelProperty<int> storeCoins;
    ModelProperty<int> currentSimpleEnemyRemain;
    ModelProperty<int> lotteryAward;
    int maxBossHP = kBossHP;
    int maxSimpleEnemyCount = 0;

private:
    std::vector<int> m_Ladder;
    float m_SlightProgress = 0;
    bool m_SlightClockRotateFlag = false;
    std::optional<Arrow> m_Arrow;
    bool m_EnemyIsBoss = false;
    int m_EnemyLevel = 1;
};

} // namespace quorin
