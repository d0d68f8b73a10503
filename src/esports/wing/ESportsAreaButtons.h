#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

#include <string>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;
class Image;
class SpriteButton;
struct OnESportsMemberTrainCompleteArgs;
struct OnESportsMemberTrainStartArgs;

/// The head of the member who trains in an area, with a ring and a clock for the time that is left. No
/// training lasts longer than the area's present training time.
class TrainMemberHeadIcon : public GameBase {
public:
    void SetID(const std::string& memberID);
    void SetAreaType(ESportsAreaTypeEnum areaType) { _AreaType = areaType; }
    /// Seconds left, with the cap applied.
    int GetCappedTimeRemain();

    /// At every tick while the clock shows no time left.
    Callback<> onTimeRemainZero;

private:
    FIELDS(_AreaType, _MemberHeadIcon, _TimeRemain, _Ring)

    void OnEnable() override;
    Routine Tick();
    void UpdateText();

    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    Ref<Image> _MemberHeadIcon;
    Ref<CustomImageText> _TimeRemain;
    OptionalRef<Image> _Ring;
    std::string _UsingMemberID;
};

/// A tap on an area: opens its training page, or collects the award that waits there.
class ESports_ClickToHandle : public GameBase {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) { _AreaType = areaType; }
    Ref<SpriteButton> GetButton() const { return _SpriteButton; }

private:
    FIELDS(_AreaType, _SpriteButton)

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    Ref<SpriteButton> _SpriteButton;
};

/// The build button of an area, shown while the wing is open.
class ESports_ClickToCreate : public GameBase {
public:
    Ref<SpriteButton> GetButton() const { return _SpriteButton; }

private:
    FIELDS(_AreaType, _SpriteButton, _Visible, m_OnlyUnbuilt)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClick();

    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    Ref<SpriteButton> _SpriteButton;
    Ref<Node> _Visible;
    /// The offer to build shows only until the area is built; without it, the area takes taps for good.
    bool m_OnlyUnbuilt = true;
};

/// What floats over a training area: an offer to train, the member at work, or his award.
class ESportAreaTopHandle : public GameBase {
public:
    Ref<ESports_ClickToHandle> GetClickToHandle() const { return _ClickToHandle; }

private:
    FIELDS(_AreaType, _ClickToHandle, _ClickToClaim, _ClickToTrain, _HeadIcon, _DiffStyles, _Visible)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnTimeRemainZero();
    void OnTrainStart(const OnESportsMemberTrainStartArgs& args);
    void OnTrainComplete(const OnESportsMemberTrainCompleteArgs& args);

    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    Ref<ESports_ClickToHandle> _ClickToHandle;
    Ref<ESports_ClickToHandle> _ClickToClaim;
    Ref<ESports_ClickToHandle> _ClickToTrain;
    Ref<TrainMemberHeadIcon> _HeadIcon;
    Ref<DisplayObjectGroup> _DiffStyles;
    /// Shown only where a member can train: in an open wing, over a built area.
    Ref<Node> _Visible;
};

} // namespace quorin
