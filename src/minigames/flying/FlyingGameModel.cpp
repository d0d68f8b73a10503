/*
 * Simulates the flight without drawing anything. A play goes through ResetBeforeGameStart,
 * BuildCourse and StartFlight, then hovers until the first Fly. From there StepBody moves the
 * flyer vertically while Tick scrolls the map and tests the flyer against the pairs still queued.
 * Crashing, touching the floor or emptying the queue ends the play through FinishGame.
 */
#include "minigames/flying/FlyingGameModel.h"

#include "config/vip/VipGameCfgs.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace quorin {

namespace {

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

Rect FlyingGameModel::PillarPairInfo::BottomRect(float mapHeight) const {
    return {{localPosFromStart, 0}, {localPosFromStart + width, GetBottomHeight(mapHeight)}};
}

// On a 760 map with the gap at 0.4 and 200 high, the bottom pillar ends at 304 and the top one
// runs from 504 to 1760, overhang included.
Rect FlyingGameModel::PillarPairInfo::TopRect(float mapHeight) const {
    const float bottom = GetBottomHeight(mapHeight) + gapHeight;
    return {{localPosFromStart, bottom},
            {localPosFromStart + width, bottom + GetTopHeight(mapHeight) + kTopOverhang}};
}

bool FlyingGameModel::PillarPairInfo::IsOverlaps(Vec2 pos, Vec2 size, float mapHeight) const {
    const float y = std::clamp(pos.y, 0.0f, mapHeight);
    const Rect flyer{{pos.x, y}, {pos.x + size.x, y + size.y}};
    return Overlaps(flyer, BottomRect(mapHeight)) || Overlaps(flyer, TopRect(mapHeight));
}

std::vector<DefaultGoods> FlyingGameModel::GetAwards() const {
    return MiniGameRules::VipCoinsAward(vipCoins.Get());
}

void FlyingGameModel::ResetBeforeGameStart(const VipGameCfg* row, int startSpins, int coinWorth) {
    score.Set(0);
    isWin.Set(false);
    lotteryCount.Set(startSpins);
    vipCoins.Set(0);
    gameIsRunning.Set(false);
    allPillarsReady.clear();
    m_Course.clear();
    mapPosFromStart.Set(0);
    passPillarCount.Set(0);
    playerIsHitCol.Set(false);
    m_CoinWorth = coinWorth;
    m_PlayerPos = kPlayerStart;
    m_Velocity = 0;
    m_GravityOn = false;
    m_Hovering = false;
    m_Underway = true;
    if (!row)
        return;
    totalPillarCount = row->Value;
    m_Marks = row->AddLotteryNumCondition;
    if (!row->GameParams.empty()) {
        const std::string& text = row->GameParams.front();
        float offset = 0;
        // Text that does not start with a number gives an offset of 0, while trailing characters
        // are ignored: "500px" reads as 500.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), offset);
        firstOffset = error == std::errc() ? offset : 0;
    }
}

// Each pair draws two random numbers, coin first and gap second, so changing that order changes
// the course a given sequence produces. Gaps start between 0.2 and 0.6 of the map's height; with
// the default tuning, pairs stand at 500, 950, 1400 and so on. The queue and m_Course share the
// same objects, so a claimed coin shows in both.
void FlyingGameModel::BuildCourse(const std::function<float()>& random01) {
    allPillarsReady.clear();
    m_Course.clear();
    for (int index = 0; index < totalPillarCount; ++index) {
        auto pair = std::make_shared<PillarPairInfo>();
        pair->index = index;
        pair->hasCoin = random01() < createCoinsProb;
        pair->gapPosY_01 = 0.2f + 0.4f * random01();
        pair->localPosFromStart = firstOffset + static_cast<float>(index) * (pillarSpacing + kPairStride);
        pair->gapHeight = gapHeight;
        pair->isLast = index == totalPillarCount - 1;
        allPillarsReady.push_back(pair);
        m_Course.push_back(pair);
    }
}

void FlyingGameModel::StartFlight() {
    if (!m_Underway)
        return;
    gameIsRunning.Set(true);
    m_Hovering = true;
    ToggleGravity(false);
}

void FlyingGameModel::ToggleGravity(bool on) {
    m_GravityOn = on;
    m_Velocity = 0;
}

void FlyingGameModel::Fly() {
    if (!gameIsRunning.Get())
        return;
    if (std::exchange(m_Hovering, false))
        ToggleGravity(true);
    // Set after ToggleGravity, which zeroes the velocity. The kick replaces the old speed instead
    // of adding to it: a power of 5 gives 500 pixels a second however fast the fall was.
    m_Velocity = flyPower / kMass * kPixelsPerUnit;
}

void FlyingGameModel::StepBody(float seconds) {
    if (!m_GravityOn)
        return;
    // Velocity changes before position: 0.1 seconds after a kick of 500, the speed is 303.8 and
    // the flyer has risen 30.38 pixels.
    m_Velocity -= kGravity * kGravityScale * kPixelsPerUnit * seconds;
    m_PlayerPos.y += m_Velocity * seconds;
    const float ceiling = kMapHeight - kPlayerSize.y;
    if (m_PlayerPos.y > ceiling) {
        m_PlayerPos.y = ceiling;
        m_Velocity = std::min(m_Velocity, 0.0f);
    }
    // The floor stops the fall where the next step of the map finds it.
    if (m_PlayerPos.y < 0) {
        m_PlayerPos.y = 0;
        m_Velocity = 0;
    }
}

void FlyingGameModel::SetPlayer(Vec2 pos, float velocity) {
    m_PlayerPos = pos;
    m_Velocity = velocity;
}

// The flyer's own x stays put while the map scrolls, so the scrolled distance is added to get its
// place on the course.
Rect FlyingGameModel::PlayerRect() const {
    const Vec2 at{m_PlayerPos.x + mapPosFromStart.Get(), m_PlayerPos.y};
    return {at, at + kPlayerSize};
}

FlyingGameModel::TickOutcome FlyingGameModel::Tick(bool godMode) {
    if (!gameIsRunning.Get() || m_Hovering)
        return {};
    mapPosFromStart.Set(mapPosFromStart.Get() + scollMapSpeed);
    return CheckColAndPos(godMode);
}

// The crash test comes before coins and passing, so a pair hit in this step pays nothing in it.
FlyingGameModel::TickOutcome FlyingGameModel::CheckColAndPos(bool godMode) {
    TickOutcome outcome;
    const Rect flyer = PlayerRect();
    for (const std::shared_ptr<PillarPairInfo>& pair : allPillarsReady) {
        if (!godMode && pair->IsOverlaps(flyer.min, kPlayerSize, kMapHeight)) {
            playerIsHitCol.Set(true);
            outcome.hit = true;
            outcome.ended = FinishGame(false);
            return outcome;
        }
        // The flyer stays level with a pair for several steps, and the claimed flag keeps each
        // later one from paying again.
        if (pair->IsTriggerCoin(flyer.min) && !pair->isClaimCoins.Get()) {
            pair->isClaimCoins.Set(true);
            vipCoins.Set(vipCoins.Get() + m_CoinWorth);
            outcome.paidPair = pair->index;
        }
        if (pair->IsPass(flyer.min)) {
            outcome.passedPair = pair->index;
            score.Set(score.Get() + kScorePerPass);
            passPillarCount.Set(passPillarCount.Get() + 1);
            const std::string passed = std::to_string(passPillarCount.Get());
            // Marks are matched as text, and a mark listed twice gives two spins.
            const int spins = static_cast<int>(std::ranges::count(m_Marks, passed));
            outcome.addedSpin = spins > 0;
            lotteryCount.Set(lotteryCount.Get() + spins);
            // Pairs are queued left to right, so the first one passed is the front. The loop must
            // stop here, because removing it invalidates the iteration.
            allPillarsReady.pop_front();
            break;
        }
    }
    // Tested before the floor, so passing the last pair while touching the ground still wins.
    if (allPillarsReady.empty()) {
        isWin.Set(true);
        outcome.ended = FinishGame(true);
        return outcome;
    }
    // StepBody holds the flyer at exactly 0, hence the inclusive test; god mode does not prevent
    // this ending.
    if (flyer.min.y <= 0)
        outcome.ended = FinishGame(false);
    return outcome;
}

int FlyingGameModel::GetNextLotteryCountNeedPillar() const {
    return MiniGameRules::RemainToNextMark(MiniGameRules::ParseLadder(m_Marks), passPillarCount.Get());
}

bool FlyingGameModel::FinishGame(bool win) {
    if (!m_Underway)
        return false;
    // Cleared before the properties change, so a listener that calls back into FinishGame gets
    // false.
    m_Underway = false;
    gameIsRunning.Set(false);
    if (win)
        isWin.Set(true);
    m_GravityOn = false;
    m_Hovering = false;
    m_Velocity = 0;
    return true;
}

} // namespace quorin
