#pragma once

#include "engine/base/Geometry.h"
#include "minigames/framework/MiniGameRules.h"
#include "save/ModelProperty.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace quorin {

/// The flyer's course, as numbers: the pillar pairs ahead, the map scrolling left a step a tick, the flyer
/// falling under gravity and kicked up by taps, and what passing a pair earns. Distances are canvas pixels
/// on the map: x grows to the right from the start line, y upward from the floor.
class FlyingGameModel : public ISubMiniGameModel {
public:
    static constexpr const char* kGameID = "Game1004";
    /// Seconds between two steps of the map.
    static constexpr float kTick = 0.1f;
    /// Low enough that a mouse can climb from the lowest gap to the highest between two pairs.
    static constexpr float kMapHeight = 760;
    static inline const Vec2 kPlayerStart{20, 500};
    static inline const Vec2 kPlayerSize{64, 48};
    /// The body's physics speaks in units of a hundred canvas pixels.
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kMass = 1;
    static constexpr float kGravity = 9.81f;
    static constexpr float kGravityScale = 2;
    /// Pillar pairs start this far apart, on top of the pillar spacing.
    static constexpr float kPairStride = 350;
    static constexpr float kPillarWidth = 100;
    /// The top pillar reaches this far above the map, so flying over it counts as a hit.
    static constexpr float kTopOverhang = 1000;
    static constexpr int kScorePerPass = 100;

    struct PillarPairInfo {
        int index = 0;
        float localPosFromStart = 0;
        float width = kPillarWidth;
        float gapHeight = 0;
        float gapPosY_01 = 0;
        bool hasCoin = false;
        bool isLast = false;
        ModelProperty<bool> isClaimCoins;

        float GetBottomHeight(float mapHeight) const { return mapHeight * gapPosY_01; }
        float GetTopHeight(float mapHeight) const { return mapHeight - mapHeight * gapPosY_01 - gapHeight; }
        Rect BottomRect(float mapHeight) const;
        Rect TopRect(float mapHeight) const;
        /// A strict overlap of the flyer, its height held to the map, with either pillar.
        bool IsOverlaps(Vec2 pos, Vec2 size, float mapHeight) const;
        bool IsTriggerCoin(Vec2 pos) const { return pos.x >= localPosFromStart; }
        bool IsPass(Vec2 pos) const { return pos.x >= localPosFromStart + width; }
    };

    /// What one step of the map did.
    struct TickOutcome {
        /// The pair whose coins were paid in this step, or -1.
        int paidPair = -1;
        /// The pair passed in this step, or -1.
        int passedPair = -1;
        bool addedSpin = false;
        bool hit = false;
        bool ended = false;
    };

    std::string GetGameID() const override { return kGameID; }
    std::int64_t GetScore() const override { return static_cast<std::int64_t>(score.Get()); }
    std::vector<DefaultGoods> GetAwards() const override;
    bool GetIsWin() const override { return isWin.Get(); }
    int GetLotteryCount() const override { return lotteryCount.Get(); }

    /// A new play. The row gives the course's length, the first pair's distance and the marks that earn
    /// spins; a missing row or parameter keeps what was there. `coinWorth` is what each pair reached pays.
    void ResetBeforeGameStart(const VipGameCfg* row, int startSpins, int coinWorth);
    /// Lays out the pairs; `random01` gives numbers in [0, 1).
    void BuildCourse(const std::function<float()>& random01);
    const std::deque<std::shared_ptr<PillarPairInfo>>& Pillars() const { return allPillarsReady; }
    const std::vector<std::shared_ptr<PillarPairInfo>>& Course() const { return m_Course; }

    /// The intro is over: the flyer hovers where it starts and the map waits, until the first tap.
    void StartFlight();
    /// Between the start and the first tap, when nothing moves.
    bool Hovering() const { return m_Hovering; }
    /// The flyer: gravity pulls only while it is on, and turning it either way stops the body.
    void ToggleGravity(bool on);
    bool GravityOn() const { return m_GravityOn; }
    /// A tap: the body stops and takes an upward kick of `flyPower`; the first one also lets gravity pull
    /// and the map scroll.
    void Fly();
    /// Moves the body by `seconds` of gravity; it cannot leave the map by its top or sink through its floor.
    void StepBody(float seconds);
    Vec2 PlayerPos() const { return m_PlayerPos; }
    float PlayerVelocity() const { return m_Velocity; }
    void SetPlayer(Vec2 pos, float velocity);

    /// One step of the map while the play runs and the flyer no longer hovers: scroll, then test the flyer
    /// against the course.
    TickOutcome Tick(bool godMode = false);
    TickOutcome CheckColAndPos(bool godMode = false);
    /// The flyer's box in map space.
    Rect PlayerRect() const;

    /// Pairs still to pass for the next spin; 0 when none is left to earn.
    int GetNextLotteryCountNeedPillar() const;
    /// From the reset to the end, the intro included.
    bool IsUnderway() const { return m_Underway; }
    /// Ends the play once, in the intro too; false when it had ended already.
    bool FinishGame(bool win);

    // Tuning.
    int totalPillarCount = 20;
    float firstOffset = 500;
    float pillarSpacing = 100;
    float gapHeight = 200;
    float flyPower = 5;
    float createCoinsProb = 0.5f;
    float scollMapSpeed = 30;

    ModelProperty<float> score;
    ModelProperty<bool> isWin;
    ModelProperty<int> lotteryCount;
    ModelProperty<int> vipCoins;
    ModelProperty<bool> gameIsRunning;
    ModelProperty<float> mapPosFromStart;
    ModelProperty<int> passPillarCount;
    ModelProperty<bool> playerIsHitCol;

private:
    std::deque<std::shared_ptr<PillarPairInfo>> allPillarsReady;
    std::vector<std::shared_ptr<PillarPairInfo>> m_Course;
    std::vector<std::string> m_Marks;
    int m_CoinWorth = 0;
    Vec2 m_PlayerPos = kPlayerStart;
    float m_Velocity = 0;
    bool m_GravityOn = false;
    bool m_Hovering = false;
    bool m_Underway = false;
};

} // namespace quorin
