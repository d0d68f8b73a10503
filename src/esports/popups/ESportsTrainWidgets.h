#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/scene/Routine.h"
#include "esports/wing/ESportsWingEnums.h"

#include <string>

namespace quorin {

class Animator;
class DisplayObjectGroup;
class TrainMemberHeadIcon;
class UIButton;
class UITimerTraceInfo;
struct OnUseConsumeGoodsArgs;

/// The heart of the training page: send a member, watch him train, collect his award.
class ESportsTrainMemberSelectButton : public GameBase {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType);
    void RefreshUI();
    ESportsTrainHandleZone_UIState _curState() const { return m_State; }
    Ref<UIButton> GetSelectTrainButton() const { return SelectTrainButton_; }
    Ref<UIButton> GetClaimTrainButton() const { return ClaimTrainButton_; }

private:
    FIELDS(DiffrentStyle_, HeadIcon_, SelectTrainButton_, ClaimTrainButton_, m_LevelUpAnim)

    void OnEnable() override;
    void OnDisable() override;
    void DelayRefreshUI();
    Routine IDelayRefreshUI();
    void OnClickSelect();
    void OnClickClaim();
    void OnUseConsumeGoods(const OnUseConsumeGoodsArgs& args);
    void FlyUsedItem(const std::string& goodsID) const;

    Ref<DisplayObjectGroup> DiffrentStyle_;
    Ref<TrainMemberHeadIcon> HeadIcon_;
    Ref<UIButton> SelectTrainButton_;
    Ref<UIButton> ClaimTrainButton_;
    OptionalRef<Animator> m_LevelUpAnim;
    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    ESportsTrainHandleZone_UIState m_State = ESportsTrainHandleZone_UIState::Nil;
    bool isReadyForUpdate = false;
};

/// A member's train button in the list: train, busy, or resting with an advert to end the rest.
class TrainMemberButton : public GameBase {
public:
    void SetID(const std::string& memberID);
    void SetAreaType(ESportsAreaTypeEnum areaType) { AreaType_ = areaType; }
    Ref<UIButton> GetTrainButton() const { return TrainButton_; }

private:
    FIELDS(ButtonDiffStyle_, TrainButton_, TrainAdsButton_, CDText_)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClickTrain();
    void OnClickAds();

    Ref<DisplayObjectGroup> ButtonDiffStyle_;
    Ref<UIButton> TrainButton_;
    Ref<UIButton> TrainAdsButton_;
    /// The rest that is left, shown while the member rests.
    Ref<UITimerTraceInfo> CDText_;
    std::string MemberID_;
    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    TrainMemberButton_UIState CurState_ = TrainMemberButton_UIState::Nil;
};

} // namespace quorin
