#pragma once

#include "core/base/GameBase.h"
#include "hall/idle/GetPlaceAwardOperation.h"
#include "ui/root/ScreenNames.h"

namespace quorin {

class Animator;
class Pop_GetPlaceAwawdBase;
class SpriteButton;
class Text;

/// The bubble that shows the hall's idle income and opens the popup to claim it.
class PlaceAwardNode : public GameBase {
public:
    void CheckAward();
    Ref<SpriteButton> GetClickRange() const { return ClickRange_; }
    void TogglePlaceAwardBubble(bool visible) const;
    void MoveBubbleTo(Vec2 position) const;

protected:
    virtual GetPlaceAwardOperation::AwardType GetAwardType() const {
        return GetPlaceAwardOperation::AwardType::Hall;
    }
    virtual PopName GetPopName() const { return PopName::Pop_GetPlaceAwawd; }

private:
    FIELDS(ClickRange_, VisibleBubble_, PlaceAwardAnimator_, PlaceAwardAmountText_)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string TimerKey() const;
    void OnClick();
    void FillPopup(Pop_GetPlaceAwawdBase& popup);
    void OnMakesureAwardCallback(bool isAds);

    Ref<SpriteButton> ClickRange_;
    Ref<Node> VisibleBubble_;
    Ref<Animator> PlaceAwardAnimator_;
    Ref<Text> PlaceAwardAmountText_;
    /// The last popup that it filled, whose figure a claim pays.
    Ref<Pop_GetPlaceAwawdBase> m_Popup;
};

/// The same for the VIP room.
class VIPRoomPlaceAwardNode : public PlaceAwardNode {
    GetPlaceAwardOperation::AwardType GetAwardType() const override {
        return GetPlaceAwardOperation::AwardType::VIP;
    }
    PopName GetPopName() const override { return PopName::Pop_GetPlaceAwawdVip; }
};

} // namespace quorin
