/*
 * Runs the box jumper's rules without drawing: a tick moves the jump, then the sliding box, then
 * tests jumper against boxes, and returns a TickOutcome for the window to show. A reset comes
 * first, then StartRunning; while isGameRunning is false, taps and ticks change nothing. One box
 * slides at a time, and setting it down makes the next. The landed index ties this together: it
 * picks the moving box, the spins and the win.
 */
#include "minigames/jumping/JumpingGameModel.h"

#include "config/vip/VipGameCfgs.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"

#include <algorithm>

namespace quorin {

bool JumpingGameModel::Box::IsOverLaps(const Rect& rect) const {
    return Rect::FromCorner({x.Get(), y}, {width, height}).Overlaps(rect);
}

bool JumpingGameModel::Box::MInZone(float centerX, float offset) const {
    return x.Get() + offset < centerX && centerX < x.Get() + width - offset;
}

// The feet must be within half a box height of the top, and the jumper's middle inside the box
// once skinkRange of its width is cut from both sides. With 0.4 of 170 that cuts 68, so a box at x
// 235 needs a middle between 303 and 337.
bool JumpingGameModel::Box::IsLandOnBox(const Rect& rect, float skinkRange) const {
    const float offset = std::clamp(skinkRange, 0.0f, 0.5f) * width;
    const float bottom = rect.min.y;
    return MInZone(rect.Center().x, offset) && Top() - height / 2 < bottom && bottom < Top() + height / 2;
}

JumpingGameModel::JumpingGameModel() : roll([] { return RandomUnit(); }) {}

std::vector<DefaultGoods> JumpingGameModel::GetAwards() const {
    return MiniGameRules::VipCoinsAward(vipCoins.Get());
}

void JumpingGameModel::ResetBeforeGameStart(const VipGameCfg* row, int startSpins, float mapWidth,
                                            int coinWorth) {
    score.Set(0);
    vipCoins.Set(0);
    isWin.Set(false);
    lotteryCount.Set(startSpins);
    mapScrollHeight.Set(0);
    playerHeight.Set(defaultPlayerHeight);
    isGameRunning.Set(false);
    isFinished = false;
    playerAction.Set(PlayerAction::Idle);
    // No box landed on yet: GetMovingBox adds 1, so -1 makes box 0 the moving one.
    playerLandBoxIndex.Set(-1);
    allBoxCreated.clear();
    m_MapWidth = mapWidth;
    m_CoinWorth = coinWorth;
    m_Jumping = false;
    m_HasJumped = false;
    m_JumpElapsed = 0;
    if (!row)
        return;
    m_Marks = row->AddLotteryNumCondition;
    // Value counts boxes from 1, the index from 0: a Value of 25 is won on box 24.
    winnerIndex = row->Value - 1;
    boxMoveSpeedRandMin = MiniGameRules::ParamAt(*row, 0);
    boxMoveSpeedRandMax = MiniGameRules::ParamAt(*row, 1);
}

void JumpingGameModel::StartRunning() {
    // The flag goes up first, since MSetNextBoxEnter drops a box while the play is not running.
    isGameRunning.Set(true);
    auto first = std::make_shared<Box>();
    first->index = 0;
    first->y = defaultPlayerHeight;
    first->boxIsLeft = true;
    first->hasCoin = false;
    MSetNextBoxEnter(std::move(first));
}

void JumpingGameModel::MSetNextBoxEnter(std::shared_ptr<Box> box) {
    if (!isGameRunning.Get())
        return;
    // Boxes 0 to 3 take the lowest speed, later ones a random one: in a range of 18 to 25, a roll
    // of 0.5 gives 21.5.
    boxMoveSpeed = box->index < kSlowBoxes
                       ? boxMoveSpeedRandMin
                       : boxMoveSpeedRandMin + roll() * (boxMoveSpeedRandMax - boxMoveSpeedRandMin);
    box->x.SetValueNotListenter(box->boxIsLeft ? -box->width : m_MapWidth);
    allBoxCreated.push_back(std::move(box));
}

// Normally the box after the landed one. The cap matters when he lands on a box still sliding: no
// later box exists yet, so the landed one still counts as moving and MTrySetBoxDown can stop it.
JumpingGameModel::Box* JumpingGameModel::GetMovingBox() {
    if (allBoxCreated.empty())
        return nullptr;
    const int last = static_cast<int>(allBoxCreated.size()) - 1;
    return allBoxCreated[static_cast<std::size_t>(std::min(playerLandBoxIndex.Get() + 1, last))].get();
}

Rect JumpingGameModel::PlayerRect() const {
    return Rect::FromCorner({m_MapWidth / 2 - kPlayerWidth / 2, playerHeight.Get()},
                            {kPlayerWidth, kPlayerHeight});
}

bool JumpingGameModel::MJump() {
    if (!isGameRunning.Get() || playerAction.Get() != PlayerAction::Idle)
        return false;
    m_JumpFrom = playerHeight.Get();
    m_JumpElapsed = 0;
    m_Jumping = true;
    m_HasJumped = true;
    playerAction.Set(PlayerAction::JumpingUp);
    return true;
}

void JumpingGameModel::StepJump(float seconds) {
    if (!m_Jumping)
        return;
    // The cap makes t end at exactly 1, where the height is back at its start. With a jump of 0.9
    // seconds, he counts as coming down from about 0.13 seconds.
    m_JumpElapsed = std::min(m_JumpElapsed + seconds, kJumpSeconds);
    const float t = m_JumpElapsed / kJumpSeconds;
    // Up to the top at half time and back down: the keys (0, 0), (0.25, 0.75), (0.5, 1), (0.75, 0.75), (1,
    // 0).
    const float value = 4 * t * (1 - t);
    playerHeight.Set(m_JumpFrom + jumpHeight * value);
    // Coming down counts from half the height on the way up, so a box may slide in under a rising jumper.
    if (value >= 0.5f && playerAction.Get() == PlayerAction::JumpingUp)
        playerAction.Set(PlayerAction::JumpingDown);
    if (m_JumpElapsed >= kJumpSeconds) {
        m_Jumping = false;
        playerHeight.Set(m_JumpFrom);
        playerAction.Set(PlayerAction::Idle);
    }
}

JumpingGameModel::TickOutcome JumpingGameModel::MTick(float seconds, bool godMode) {
    TickOutcome outcome;
    if (!isGameRunning.Get())
        return outcome;
    StepJump(seconds);
    if (Box* moving = GetMovingBox())
        MBoxMove(*moving, outcome);
    MCheckCol(outcome, godMode);
    return outcome;
}

bool JumpingGameModel::WaitingForFirstJump() const {
    return isGameRunning.Get() && !m_HasJumped;
}

void JumpingGameModel::MBoxMove(Box& box, TickOutcome& outcome) {
    if (box.hasFixed.Get())
        return;
    if (box.index == 0 && firstBoxWait && WaitingForFirstJump()) {
        const Rect player = PlayerRect();
        // On a map 640 wide his left side is at 280, so a box from the left waits at 280 - 44 -
        // 170 = 66, its right edge 44 short of him.
        const float wait =
            box.boxIsLeft ? player.min.x - *firstBoxWait - box.width : player.max.x + *firstBoxWait;
        const float step = boxMoveSpeed * kBoxStepPerSpeed;
        const float x = box.x.Get();
        box.x.Set(box.boxIsLeft ? std::min(x + step, wait) : std::max(x - step, wait));
        return;
    }
    const float target = CentreX();
    const float step = boxMoveSpeed * kBoxStepPerSpeed;
    float x = box.x.Get();
    if (box.boxIsLeft && x < target)
        x += step;
    else if (!box.boxIsLeft && x > target)
        x -= step;
    // An overshoot is pulled back to the target, so that boxes which arrive by themselves stack in
    // line.
    const bool arrived = box.boxIsLeft ? x >= target : x <= target;
    box.x.Set(arrived ? target : x);
    if (arrived)
        MTrySetBoxDown(box, outcome);
}

void JumpingGameModel::MTrySetBoxDown(Box& box, TickOutcome& outcome) {
    // Both the slide and a landing come here; the guard keeps a box from sending two successors.
    if (&box != GetMovingBox() || box.hasFixed.Get())
        return;
    box.hasFixed.Set(true);
    auto next = std::make_shared<Box>();
    next->index = box.index + 1;
    next->y = box.Top();
    next->boxIsLeft = box.index % 2 == 1;
    next->hasCoin = roll() < kCoinChance;
    mapScrollHeight.Set(mapScrollHeight.Get() + box.height);
    const std::size_t before = allBoxCreated.size();
    // After the winning landing the play is over, so no box is added and sentBox stays -1, though
    // the scroll height has grown.
    MSetNextBoxEnter(std::move(next));
    if (allBoxCreated.size() > before)
        outcome.sentBox = allBoxCreated.back()->index;
}

void JumpingGameModel::MCheckCol(TickOutcome& outcome, bool godMode) {
    const Rect player = PlayerRect();
    // By index over the size at entry: a landing sends a new box.
    const std::size_t count = allBoxCreated.size();
    for (std::size_t at = 0; at < count && isGameRunning.Get(); ++at) {
        Box& box = *allBoxCreated[at];
        if (box.index == playerLandBoxIndex.Get() || !box.IsOverLaps(player))
            continue;
        if (playerAction.Get() != PlayerAction::JumpingDown) {
            if (godMode)
                continue;
            playerAction.Set(player.min.x < box.x.Get() + box.width / 2 ? PlayerAction::DeadToLeft
                                                                        : PlayerAction::DeadToRight);
            outcome.died = true;
            FinishGame();
            return;
        }
        // Coming down beside a box rather than on it does no harm yet; if they still overlap once
        // he stands, a later tick knocks him over.
        if (!box.IsLandOnBox(player, 0))
            continue;
        // A box at rest has its middle under his, so landing on one that has already arrived is
        // perfect.
        const bool perfect = box.IsLandOnBox(player, perfectSkink);
        // Set before the spin test, the win test and MTrySetBoxDown, which all read the landed
        // index.
        playerLandBoxIndex.Set(box.index);
        MLandOnBox(box);
        outcome.landed = true;
        outcome.landing = {.boxIndex = box.index, .isCrit = perfect};
        score.Set(score.Get() +
                  (perfect ? MiniGameRules::kScorePerPerfect : MiniGameRules::kScorePerSuccess));
        if (box.hasCoin) {
            outcome.gotCoin = true;
            vipCoins.Set(vipCoins.Get() + m_CoinWorth);
        }
        outcome.addedSpin = CheckLandingBox();
        if (playerLandBoxIndex.Get() >= winnerIndex) {
            isWin.Set(true);
            outcome.won = true;
            FinishGame();
        }
        MTrySetBoxDown(box, outcome);
        return;
    }
}

void JumpingGameModel::MLandOnBox(const Box& box) {
    m_Jumping = false;
    playerHeight.Set(box.Top());
    playerAction.Set(PlayerAction::Idle);
}

bool JumpingGameModel::CheckLandingBox() {
    const std::string landed = std::to_string(playerLandBoxIndex.Get());
    // Marks are compared as text with an index counted from 0, so a mark of "5" pays on the sixth
    // box.
    if (std::ranges::find(m_Marks, landed) == m_Marks.end())
        return false;
    lotteryCount.Set(lotteryCount.Get() + 1);
    return true;
}

// With marks 5, 10 and 15 and box 7 landed, this gives 3; before the first landing, at index -1,
// it gives 6. From the last mark on it is zero or negative.
int JumpingGameModel::GetNextWillClaimLottery() const {
    const std::vector<int> ladder = MiniGameRules::ParseLadder(m_Marks);
    if (ladder.empty())
        return 0;
    const int landed = playerLandBoxIndex.Get();
    const auto next = std::ranges::find_if(ladder, [landed](int mark) { return mark > landed; });
    return (next != ladder.end() ? *next : ladder.back()) - landed;
}

// True just for the call that ends a running play, so a caller can act on the end once.
bool JumpingGameModel::FinishGame() {
    if (!isGameRunning.Get())
        return false;
    isGameRunning.Set(false);
    isFinished = true;
    m_Jumping = false;
    return true;
}

} // namespace quorin
