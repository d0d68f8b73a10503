#pragma once

#include "core/base/GameBase.h"
#include "engine/base/AssetName.h"
#include "engine/base/Geometry.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

class DisplayObjectGroup;
class SpeechBalloon;
class SpriteButton;
class SpriteRenderer;
struct Sprite;

/// Port: the idle hints, which follow how the player deals with wishes.
class GameBubbleGuide {
public:
    virtual ~GameBubbleGuide() = default;
    /// The player himself has tapped a wish. `isGameLock` means that he does not own the game.
    virtual void OnGameBubbleTapped(const std::string& gameID, bool isGameLock) = 0;
};

NAMED_ENUM(BulbleTypes, NoBubble = 0, DisPointBubble = 1, NotHaveLikeGameBubble = 2, PlayGameBubble = 3,
           ChatBubble = 4, ExclamationBubble = 5)

/// What a character says, wishes or feels: one bubble at a time, over his head.
class BubblesNode : public GameBase {
public:
    /// Pulses `loopTimes` times, 3.5 seconds each, and hides; or for ever with `Tween::kForever`.
    /// False if it was refused: the bubble is locked, or shows a wish.
    bool ShowBubble(BulbleTypes bubbleType, int loopTimes);
    /// Takes a text or its id.
    void ShowBubble_Chat(std::string_view text, int loopCount = 1);
    void ShowBubble_PlayGame(const Sprite& gameIcon, bool isGameLocked, std::string gameID);
    void ShowBubble_Dispoint(float hideDelay);
    void ShowBubble_NoLike(std::string_view text);
    void ShowBubble_Exclamation();
    void HideBubble();

    /// The player's tap on a wish.
    void ClickGameBubble() { HideGameBubble(false); }
    /// The network admin's.
    void WangGuanClick() { HideGameBubble(true); }
    void OnClickExclamationBubble();
    /// Shows an exclamation mark and waits until it is tapped.
    Routine IWaitForClickExclamation();

    BulbleTypes GetState() const { return BubbleState_; }
    bool isBubble() const { return BubbleState_ != BulbleTypes::NoBubble; }
    bool isGameBubble() const { return BubbleState_ == BulbleTypes::PlayGameBubble; }
    /// The wished game, and whether the player lacks it.
    const std::string& GetGameID() const { return LockgameID; }
    bool IsGameLock() const { return isGameLock; }
    SpriteButton& GetGameButton() const { return *wantPlayGameBubbleBtn; }
    /// Around the pictures of the bubble shown, such as a wish or an alert, in the world; none for a
    /// balloon or for nothing.
    std::optional<Rect> PictureArea() const;

    /// The id of its character.
    std::string ReadID_;
    /// While set, nothing shows or hides a bubble.
    bool lockBubble = false;

    Signal<> onBubbleShow;
    Signal<> onClickGameBubble;
    Signal<> onClickExclamation;

private:
    FIELDS(ChatBubbleStylesDisOBj_, chatContentTxt, notHaveLikeGameChatContentTxt, wantPlayGameBubbleSR,
           wantPlayGameBubble_Bg_SR, m_wantPlayGameBubble_Bg_Sprite_Locked,
           m_wantPlayGameBubble_Bg_Sprite_Unlock, m_Padlock, wantPlayGameBubbleBtn, exclamationBubbleBtn,
           GameIconSize)

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Slides a pictured bubble sideways so that it stays wholly on the screen; the balloons slide
    /// themselves.
    void KeepOnScreen();
    void HideGameBubble(bool isWangGuanClick);
    void StartPulse(int loopTimes);
    void StopPulse();

    Ref<DisplayObjectGroup> ChatBubbleStylesDisOBj_;
    Ref<SpeechBalloon> chatContentTxt;
    Ref<SpeechBalloon> notHaveLikeGameChatContentTxt;
    Ref<SpriteRenderer> wantPlayGameBubbleSR;
    Ref<SpriteRenderer> wantPlayGameBubble_Bg_SR;
    SpriteName m_wantPlayGameBubble_Bg_Sprite_Locked;
    SpriteName m_wantPlayGameBubble_Bg_Sprite_Unlock;
    Ref<Node> m_Padlock;
    Ref<SpriteButton> wantPlayGameBubbleBtn;
    Ref<SpriteButton> exclamationBubbleBtn;
    Vec2 GameIconSize{0.6f, 0.6f}; ///< World units.

    /// The pictures of the look shown, with their sprites: every saying on the screen asks for their area
    /// in every frame, and they change only with the look.
    struct Picture {
        Ref<Node> node;
        Ref<SpriteRenderer> sprite;
    };
    const std::vector<Picture>* Pictures() const;

    mutable std::optional<std::string> m_PicturedLook;
    mutable std::optional<std::vector<Picture>> m_Pictures;

    BulbleTypes BubbleState_ = BulbleTypes::NoBubble;
    Tween m_SeqBubbleAnimScale;
    Tween m_HideTimer;
    int m_ExclamationTaps = 0;
    bool isGameLock = false;
    std::string LockgameID;
};

} // namespace quorin
