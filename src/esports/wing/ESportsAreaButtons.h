#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;
class Image;
class UITimerTraceInfo;
class SpriteButton;
class Text;
struct OnESportsMemberTrainCompleteArgs;
struct OnESportsMemberTrainStartArgs;

/// The head of the member who trains in an area, with a ring and a clock for the time that is left. No
/// training lasts longer than the area's present training time.
class TrainMemberHeadIcon : public GameBase {
public:
    void SetID(const std::string& memberID);
    void SetAreaType(ESportsAreaTypeEnum areaType) { AreaType_ = areaType; }
    /// Seconds left, with the cap applied.
    int GetCappedTimeRemain();

    /// At every redraw while the clock shows no time left.
    Callback<> onTimeRemainZero;

private:
    FIELDS(AreaType_, MemberHeadIcon_, TimeRemain_, Ring_, TweenTool_)

    void OnCreate() override;
    void UpdateText();

    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    Ref<Image> MemberHeadIcon_;
    Ref<CustomImageText> TimeRemain_;
    OptionalRef<Image> Ring_;
    /// Writes the time left into `TimeRemain_` four times a second while shown.
    Ref<UITimerTraceInfo> TweenTool_;
    std::string UsingMemberID_;
    /// The seconds left at the last reading.
    int m_Left = 0;
};

/// A tap on an area: opens its training page, or collects the award that waits there.
class ESports_ClickToHandle : public GameBase {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) { AreaType_ = areaType; }
    Ref<SpriteButton> GetButton() const { return SpriteButton_; }

private:
    FIELDS(AreaType_, SpriteButton_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    Ref<SpriteButton> SpriteButton_;
};

/// The build button of an area, shown while the wing is open.
class ESports_ClickToCreate : public GameBase {
public:
    Ref<SpriteButton> GetButton() const { return SpriteButton_; }

private:
    FIELDS(AreaType_, SpriteButton_, Visible_, m_OnlyUnbuilt, Offer_, PriceText_, Locked_, ConditionText_)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    /// The price of building, or the padlock and the first thing that the area still waits for.
    void ShowOffer();
    void OnClick();

    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    Ref<SpriteButton> SpriteButton_;
    Ref<Node> Visible_;
    /// The offer to build shows only until the area is built; without it, the area takes taps for good.
    bool m_OnlyUnbuilt = true;
    /// Shown while the area can be built now: the hammer and the price tag.
    std::vector<Ref<Node>> Offer_;
    OptionalRef<Text> PriceText_;
    /// Shown while a condition of building is not met.
    OptionalRef<Node> Locked_;
    OptionalRef<Text> ConditionText_;
};

/// What floats over a training area: an offer to train, the member at work, or his award.
class ESportAreaTopHandle : public GameBase {
public:
    Ref<ESports_ClickToHandle> GetClickToHandle() const { return ClickToHandle_; }

private:
    FIELDS(AreaType_, ClickToHandle_, ClickToClaim_, ClickToTrain_, HeadIcon_, DiffStyles_, Visible_)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnTimeRemainZero();
    void OnTrainStart(const OnESportsMemberTrainStartArgs& args);
    void OnTrainComplete(const OnESportsMemberTrainCompleteArgs& args);

    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    Ref<ESports_ClickToHandle> ClickToHandle_;
    Ref<ESports_ClickToHandle> ClickToClaim_;
    Ref<ESports_ClickToHandle> ClickToTrain_;
    Ref<TrainMemberHeadIcon> HeadIcon_;
    Ref<DisplayObjectGroup> DiffStyles_;
    /// Shown only where a member can train: in an open wing, over a built area.
    Ref<Node> Visible_;
};

} // namespace quorin
