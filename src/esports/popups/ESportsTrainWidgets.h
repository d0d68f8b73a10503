#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/scene/Routine.h"
#include "esports/wing/ESportsWingEnums.h"

#include <string>

namespace quorin {

class Animator;
class DisplayObjectGroup;
class Text;
class TrainMemberHeadIcon;
class UIButton;
struct OnUseConsumeGoodsArgs;

/// The heart of the training page: send a member, watch him train, collect his award.
class ESportsTrainMemberSelectButton : public GameBase {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType);
    void RefreshUI();
    ESportsTrainHandleZone_UIState _curState() const { return m_State; }
    Ref<UIButton> GetSelectTrainButton() const { return _SelectTrainButton; }
    Ref<UIButton> GetClaimTrainButton() const { return _ClaimTrainButton; }

private:
    FIELDS(_DiffrentStyle, _HeadIcon, _SelectTrainButton, _ClaimTrainButton, m_LevelUpAnim)

    void OnEnable() override;
    void OnDisable() override;
    void DelayRefreshUI();
    Routine IDelayRefreshUI();
    void OnClickSelect();
    void OnClickClaim();
    void OnUseConsumeGoods(const OnUseConsumeGoodsArgs& args);
    void FlyUsedItem(const std::string& goodsID) const;

    Ref<DisplayObjectGroup> _DiffrentStyle;
    Ref<TrainMemberHeadIcon> _HeadIcon;
    Ref<UIButton> _SelectTrainButton;
    Ref<UIButton> _ClaimTrainButton;
    OptionalRef<Animator> m_LevelUpAnim;
    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    ESportsTrainHandleZone_UIState m_State = ESportsTrainHandleZone_UIState::Nil;
    bool isReadyForUpdate = false;
};

/// A member's train button in the list: train, busy, or resting with an advert to end the rest.
class TrainMemberButton : public GameBase {
public:
    void SetID(const std::string& memberID);
    void SetAreaType(ESportsAreaTypeEnum areaType) { _AreaType = areaType; }
    Ref<UIButton> GetTrainButton() const { return _TrainButton; }

private:
    FIELDS(_ButtonDiffStyle, _TrainButton, _TrainAdsButton, _CDText)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    Routine CountDown();
    void OnClickTrain();
    void OnClickAds();

    Ref<DisplayObjectGroup> _ButtonDiffStyle;
    Ref<UIButton> _TrainButton;
    Ref<UIButton> _TrainAdsButton;
    Ref<Text> _CDText;
    std::string _MemberID;
    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    TrainMemberButton_UIState _CurState = TrainMemberButton_UIState::Nil;
};

} // namespace quorin
