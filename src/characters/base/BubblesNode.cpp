/*
 * Shows one bubble at a time over a character and keeps its state, look, pulse and hiding in step.
 * The public Show methods go through ShowBubble, which may refuse; they fill in text, icon or
 * timer only after it accepts. Hiding comes from a finished pulse, the hide timer, a tap or a
 * direct call, and all of these end in HideBubble. In every late update the pictured looks are
 * measured and pushed back onto the screen, using a picture list cached per look.
 */
#include "characters/base/BubblesNode.h"

#include "characters/base/SpeechBalloon.h"
#include "core/audio/MAudioManager.h"
#include "core/input/SpriteButton.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/log/LLog.h"
#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "ui/tools/DisplayObjectGroup.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(BubblesNode)

namespace {

constexpr float kPulseSwell = 0.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseVibrato = 3;
// A loop is the punch plus this rest, 0.5 + 3 = 3.5 seconds, so a chat bubble with the default
// single loop hides after that time.
constexpr float kPulseRestSeconds = 3;

} // namespace

void BubblesNode::OnEnable() {
    // The shared list holds a bare pointer, so OnDisable has to take it out again or it would
    // outlive this node.
    App::Get<RaisedBubbles>().owners.push_back(this);
    wantPlayGameBubbleBtn->onClick.Add(this, &BubblesNode::ClickGameBubble);
    exclamationBubbleBtn->onClick.Add(this, &BubblesNode::OnClickExclamationBubble);
}

void BubblesNode::OnDisable() {
    std::erase(App::Get<RaisedBubbles>().owners, this);
    for (const auto& button : {wantPlayGameBubbleBtn, exclamationBubbleBtn})
        if (button)
            button->onClick.RemoveAllOf(this);
}

void BubblesNode::OnLateUpdate() {
    KeepOnScreen();
}

std::optional<Rect> BubblesNode::PictureArea() const {
    // Asked of every bubble by every saying on the screen, each frame: the state first, the lookup after.
    if (BubbleState_ == BulbleTypes::ChatBubble || BubbleState_ == BulbleTypes::NotHaveLikeGameBubble)
        return std::nullopt;
    const std::vector<Picture>* shown = Pictures();
    if (!shown)
        return std::nullopt;
    std::optional<Rect> area;
    for (const auto& [node, sprite] : *shown) {
        // Pictures that are switched off, such as the padlock on an unlocked game, must not widen
        // the area.
        if (!sprite || !node || !node->IsActiveInTree())
            continue;
        const Rect bounds = sprite->GetBounds();
        const Vec2 a = node->ToWorld(bounds.min), b = node->ToWorld(bounds.max);
        // In a mirrored character the corners change places: local x from -1 to 2 becomes 1 to -2
        // in the world. Taking the minimum and maximum restores an ordered rectangle, here -2 to
        // 1.
        const Rect corners{glm::min(a, b), glm::max(a, b)};
        area = area ? Rect{glm::min(area->min, corners.min), glm::max(area->max, corners.max)} : corners;
    }
    return area;
}

const std::vector<BubblesNode::Picture>* BubblesNode::Pictures() const {
    const std::string& look = ChatBubbleStylesDisOBj_->CurrentShownKey();
    // The cached look starts as an empty optional, which equals no string, so the first call
    // always fills the cache.
    if (m_PicturedLook != look) {
        m_PicturedLook = look;
        // Cleared before the lookup, so that a look without a group is remembered as having no
        // pictures and is not searched for again. The pointer returned below holds only until the
        // look changes.
        m_Pictures.reset();
        if (const auto* shown = ChatBubbleStylesDisOBj_->FindGroupWithKey(look)) {
            m_Pictures.emplace();
            for (const Ref<Node>& node : *shown)
                m_Pictures->push_back({node, node ? node->Get<SpriteRenderer>() : Ref<SpriteRenderer>{}});
        }
    }
    return m_Pictures ? &*m_Pictures : nullptr;
}

void BubblesNode::KeepOnScreen() {
    Node& styles = ChatBubbleStylesDisOBj_->GetNode();
    const Vec3 home = styles.GetLocalPosition();
    // Undoes the previous frame's push before measuring. Otherwise pushes would build on each
    // other.
    styles.SetLocalPosition(Vec3(0, home.y, home.z));
    // Measured with the bubble over the character's head, so that it comes back once he walks inwards.
    const std::optional<Rect> area = PictureArea();
    if (!area)
        return;
    const Rect screen = Camera::VisibleArea();
    // One who stands well off the screen, as the hall's guests do while the camera is in the next room,
    // keeps his bubble over his head and out of sight.
    const float reach = (area->max.x - area->min.x) / 2;
    const float feet = GetNode().ToWorld(Vec2(0)).x;
    if (feet < screen.min.x - reach || feet > screen.max.x + reach)
        return;
    // On a screen from -5 to 5, an area from -5.5 to -4 is pushed by 0.5, and one from 4.5 to 5.5
    // by -0.5. If it sticks out on both sides, the left edge wins.
    const float push = area->min.x < screen.min.x   ? screen.min.x - area->min.x
                       : area->max.x > screen.max.x ? screen.max.x - area->max.x
                                                    : 0;
    if (push == 0)
        return;
    // The character may be turned round, so the push is taken into his own space.
    const Vec2 anchor = GetNode().ToWorld({0, home.y});
    // In a character mirrored with scale -1, a world push of 0.5 becomes a local x of -0.5. Only a
    // point can be converted here, hence the anchor at local x 0, where the styles were just put.
    const float local = GetNode().ToLocal(anchor + Vec2(push, 0)).x;
    styles.SetLocalPosition(Vec3(local, home.y, home.z));
}

bool BubblesNode::ShowBubble(BulbleTypes bubbleType, int loopTimes) {
    if (lockBubble)
        return false;
    // A wish gives way only to another wish. Any other bubble is logged and refused until the wish
    // is hidden.
    if (isGameBubble() && bubbleType != BulbleTypes::PlayGameBubble) {
        LLog::e("气泡", "正在播放游戏气泡，但是尝试播放 " + EnumName(bubbleType));
        return false;
    }
    BubbleState_ = bubbleType;
    ChatBubbleStylesDisOBj_->Display(bubbleType);
    // This also kills a hide timer left by the bubble before, which would otherwise take the new
    // one down early.
    StartPulse(loopTimes);
    onBubbleShow();
    return true;
}

void BubblesNode::ShowBubble_Chat(std::string_view text, int loopCount) {
    // The text is set only once the bubble is accepted, so a refused saying does not alter the
    // words of one already up.
    if (!GameLifecycle::isTapTapCheck() && ShowBubble(BulbleTypes::ChatBubble, loopCount))
        chatContentTxt->SetText(ToLanguage(text));
}

void BubblesNode::ShowBubble_PlayGame(const Sprite& gameIcon, bool isGameLocked, std::string gameID) {
    if (!ShowBubble(BulbleTypes::PlayGameBubble, Tween::kForever))
        return;
    isGameLock = isGameLocked;
    LockgameID = std::move(gameID);

    wantPlayGameBubbleSR->SetSprite(&gameIcon);
    // Each axis is scaled on its own to fill GameIconSize. At the default 0.6 by 0.6, a sprite of
    // 1.2 by 0.6 gets the scale 0.5 by 1.
    wantPlayGameBubbleSR->GetNode().SetScale(GameIconSize / SpriteRenderer::BoundsOf(gameIcon).Size());
    wantPlayGameBubble_Bg_SR->SetSprite(isGameLock ? m_wantPlayGameBubble_Bg_Sprite_Locked
                                                   : m_wantPlayGameBubble_Bg_Sprite_Unlock);
    m_Padlock->SetActive(isGameLock);
}

void BubblesNode::ShowBubble_Dispoint(float hideDelay) {
    MAudioManager::Instance().PlaySound("SoundEffect_Refuse_NoGame");
    // The pulse runs for ever here, so the timer does the hiding. It must be started after
    // ShowBubble, which kills any running hide timer.
    if (ShowBubble(BulbleTypes::DisPointBubble, Tween::kForever))
        m_HideTimer = Tweens::Delay(*this, hideDelay).OnComplete({this, &BubblesNode::HideBubble});
}

void BubblesNode::ShowBubble_NoLike(std::string_view text) {
    if (ShowBubble(BulbleTypes::NotHaveLikeGameBubble, Tween::kForever))
        notHaveLikeGameChatContentTxt->SetText(text);
}

void BubblesNode::ShowBubble_Exclamation() {
    ShowBubble(BulbleTypes::ExclamationBubble, Tween::kForever);
}

void BubblesNode::HideBubble() {
    // The lock also holds against the pulse and the hide timer, since both finish by calling this
    // method.
    if (lockBubble)
        return;
    StopPulse();
    BubbleState_ = BulbleTypes::NoBubble;
    ChatBubbleStylesDisOBj_->Display(BubbleState_);
}

void BubblesNode::HideGameBubble(bool isWangGuanClick) {
    // Once the wish is hidden, a further tap finds another state and is ignored.
    if (!isGameBubble())
        return;
    // Hidden before the signal is raised, because ShowBubble would refuse a listener's next bubble
    // while the wish is still the state. Hiding leaves LockgameID and isGameLock in place for the
    // guide below.
    HideBubble();
    onClickGameBubble();
    // The guide is optional, and a tap by the network admin is not reported to it.
    if (GameBubbleGuide* guide = App::Find<GameBubbleGuide>(); guide && !isWangGuanClick)
        guide->OnGameBubbleTapped(LockgameID, isGameLock);
}

void BubblesNode::OnClickExclamationBubble() {
    ++m_ExclamationTaps;
    onClickExclamation();
    HideBubble();
}

Routine BubblesNode::IWaitForClickExclamation() {
    ShowBubble_Exclamation();
    // Taps are counted, not flagged, so earlier ones do not end the wait: with two taps so far, it
    // resumes at the third. The local lives in the coroutine's frame, which keeps the reference in
    // the lambda valid across the wait.
    const int tapsBefore = m_ExclamationTaps;
    co_await WaitUntil([&] { return m_ExclamationTaps > tapsBefore; });
}

void BubblesNode::StartPulse(int loopTimes) {
    // Brings the scale back to 1 first, so that the punch starts from rest and two sequences never
    // drive the same node.
    StopPulse();
    Node& styles = ChatBubbleStylesDisOBj_->GetNode();
    m_SeqBubbleAnimScale =
        Tweens::NewSequence(*this)
            .Append(Tweens::PunchScale(styles, Vec2(kPulseSwell), kPulseSeconds, kPulseVibrato))
            .AppendDelay(kPulseRestSeconds)
            .SetLoops(loopTimes)
            .OnComplete({this, &BubblesNode::HideBubble});
}

void BubblesNode::StopPulse() {
    m_SeqBubbleAnimScale.Kill();
    m_HideTimer.Kill();
    // A pulse killed halfway would leave the bubble swollen or shrunk.
    ChatBubbleStylesDisOBj_->GetNode().SetScale(1);
}

} // namespace quorin
