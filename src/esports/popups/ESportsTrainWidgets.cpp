/*
 * Drives the two controls through which a training is started, followed and collected: the centre
 * of the training page, and the button of one member in the list. Both work out a state from
 * ESportsTeamMemberTrainModel, keep it in a field and let a display group show the matching look.
 * Clicks go to the training operations or to an advert. When a countdown ends or a suitable item
 * is used, the centre polls the model until its state changes.
 */
#include "esports/popups/ESportsTrainWidgets.h"

#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "core/effects/ImageEffects.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/operations/ESportsControllers.h"
#include "esports/operations/ESportsTrainOperations.h"
#include "esports/popups/Pop_ESports_Train.h"
#include "esports/popups/StackPop_ESports_Train_SelectMember.h"
#include "esports/wing/ESportsAreaButtons.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "screens/bag/Bottom_Bag.h"
#include "screens/bag/InBagItem.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopBase.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

namespace quorin {

REGISTER_COMPONENT(ESportsTrainMemberSelectButton)
REGISTER_COMPONENT(TrainMemberButton)

namespace {

constexpr float kDelayRefreshSeconds = 0.5f;

} // namespace

// Only stores the area and wires the head icon; the look changes with the next RefreshUI.
void ESportsTrainMemberSelectButton::SetAreaType(ESportsAreaTypeEnum areaType) {
    AreaType_ = areaType;
    HeadIcon_->SetAreaType(areaType);
    // Assigned rather than added, so setting the area again replaces the handler and one countdown
    // does not call it twice.
    HeadIcon_->onTimeRemainZero = {this, &ESportsTrainMemberSelectButton::DelayRefreshUI};
}

// Starts from the select button, which therefore stays for a Nil area and for a member who neither
// trains nor has an award waiting. Training is asked first, so it wins over a waiting award.
void ESportsTrainMemberSelectButton::RefreshUI() {
    m_State = ESportsTrainHandleZone_UIState::HandleButton;
    if (AreaType_ != ESportsAreaTypeEnum::Nil) {
        const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(AreaType_);
        if (ESportsTeamMemberTrainModel::GetIfTraining(id)) {
            HeadIcon_->SetID(id);
            m_State = ESportsTrainHandleZone_UIState::Member;
        } else if (ESportsTeamMemberTrainModel::GetIfAnyAwards(id)) {
            m_State = ESportsTrainHandleZone_UIState::ClaimButton;
        }
    }
    DiffrentStyle_->Display(m_State);
}

void ESportsTrainMemberSelectButton::DelayRefreshUI() {
    // One polling routine at a time: further items used while it runs are covered by the loop
    // already going.
    if (isReadyForUpdate)
        return;
    isReadyForUpdate = true;
    StartRoutine(IDelayRefreshUI());
}

// Repeats RefreshUI every half second until the state differs from the one at the start. If the
// countdown reaches zero while the model still reports training, the Member look stays until a
// later pass finds the award. When the first refresh already changes the state, there is no wait.
// An item that leaves the member training keeps the loop going until the training ends.
Routine ESportsTrainMemberSelectButton::IDelayRefreshUI() {
    const ESportsTrainHandleZone_UIState before = m_State;
    RefreshUI();
    while (m_State == before) {
        co_await WaitSeconds(kDelayRefreshSeconds);
        RefreshUI();
    }
    isReadyForUpdate = false;
}

void ESportsTrainMemberSelectButton::OnEnable() {
    // A routine that ended before its last line would leave the flag set, and DelayRefreshUI would
    // then return at once every time.
    isReadyForUpdate = false;
    SelectTrainButton_->onClick.Add(this, &ESportsTrainMemberSelectButton::OnClickSelect);
    ClaimTrainButton_->onClick.Add(this, &ESportsTrainMemberSelectButton::OnClickClaim);
    MEventCentre::AddListener(MEventType::OnUseConsumeGoods, this,
                              &ESportsTrainMemberSelectButton::OnUseConsumeGoods);
}

void ESportsTrainMemberSelectButton::OnDisable() {
    SelectTrainButton_->onClick.RemoveAllOf(this);
    ClaimTrainButton_->onClick.RemoveAllOf(this);
    MEventCentre::RemoveListener(this);
}

void ESportsTrainMemberSelectButton::OnClickSelect() {
    StackPop_ESports_Train_SelectMember::Open(AreaType_);
}

void ESportsTrainMemberSelectButton::OnClickClaim() {
    if (GetESportsMemberTrainAwardsOperation(AreaType_).ClaimAwards())
        RefreshUI();
}

void ESportsTrainMemberSelectButton::OnUseConsumeGoods(const OnUseConsumeGoodsArgs& args) {
    // The event comes for used goods in general; those without a row in this table do not concern
    // training.
    if (!GameDataManager::GoodsAffectInESportsCfgs().FindConfig(args.ID))
        return;
    if (m_LevelUpAnim) {
        m_LevelUpAnim->GetNode().SetActive(true);
        m_LevelUpAnim->Play("BattleScoreLevelUP_Animation", 0, 0);
    }
    FlyUsedItem(args.ID);
    DelayRefreshUI();
}

void ESportsTrainMemberSelectButton::FlyUsedItem(const std::string& goodsID) const {
    // The item leaves its cell in the training page's bag strip for the head of the member in training.
    const Ref<Pop_ESports_Train> page = GetNode().GetInParents<Pop_ESports_Train>();
    const Ref<Bottom_Bag> bag = page ? page->GetBag() : Ref<Bottom_Bag>();
    const Ref<InBagItem> cell = bag ? bag->FindItem(goodsID) : Ref<InBagItem>();
    const Ref<Node> icon = cell ? cell->GetNode().FindDescendant("Icon") : Ref<Node>();
    const Ref<Image> image = icon ? icon->Get<Image>() : Ref<Image>();
    // Each lookup above passes an empty reference on, so this one test covers a missing page, bag,
    // cell or icon. Past it, page is known to be set.
    if (!image)
        return;
    CopyFlyToTarget(*image, Ref<Node>(&HeadIcon_->GetNode()), Ref<Node>(&page->GetNode()));
}

void TrainMemberButton::SetID(const std::string& memberID) {
    MemberID_ = memberID;
    Refresh();
}

void TrainMemberButton::OnCreate() {
    // The callback looks up MemberID_ each time it is asked, so one registration serves whichever
    // member SetID gives the button. An unknown member counts as no time left.
    CDText_->InitById(
        [this] {
            const TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(MemberID_);
            return static_cast<float>(member ? member->TrainCD.GetCDTimeRemain() : 0);
        },
        "UI_TeamMember_Rest_Format1");
    // The end of the rest redraws the button, which takes it from resting to ready.
    CDText_->onTimeUp.Add(this, &TrainMemberButton::Refresh);
}

void TrainMemberButton::OnEnable() {
    TrainButton_->onClick.Add(this, &TrainMemberButton::OnClickTrain);
    TrainAdsButton_->onClick.Add(this, &TrainMemberButton::OnClickAds);
}

void TrainMemberButton::OnDisable() {
    TrainButton_->onClick.RemoveAllOf(this);
    TrainAdsButton_->onClick.RemoveAllOf(this);
}

void TrainMemberButton::Refresh() {
    // An unknown member leaves the state as it was; from the initial Nil, both click handlers
    // ignore clicks.
    if (!GameDataManager::TeamMemberUserData().Find(MemberID_))
        return;
    CurState_ = TrainMemberButton_UIState::AnPai;
    // Being busy is tested before the rest, so a member with an award waiting is not offered an
    // advert even if a cooldown runs.
    if (ESportsTeamMemberTrainModel::GetIfTraining(MemberID_) ||
        ESportsTeamMemberTrainModel::GetIfAnyAwards(MemberID_))
        CurState_ = TrainMemberButton_UIState::YiAnPai;
    else if (ESportsTeamMemberTrainModel::GetIfTrainCD(MemberID_))
        CurState_ = TrainMemberButton_UIState::XiuXiZhong;
    ButtonDiffStyle_->Display(CurState_);
}

void TrainMemberButton::OnClickTrain() {
    if (CurState_ != TrainMemberButton_UIState::AnPai)
        return;
    // A refused start keeps the list open, so another member can be picked.
    if (!SetESportsMemberTrainOperation(MemberID_, AreaType_).StartTrain())
        return;
    if (const auto list = GetNode().GetInParents<StackPopBase>())
        list->Close();
}

void TrainMemberButton::OnClickAds() {
    if (CurState_ != TrainMemberButton_UIState::XiuXiZhong)
        return;
    // CurState_ dates from the last Refresh, so the cooldown itself is asked again before an
    // advert is played.
    if (!ESportsTeamMemberTrainModel::GetIfTrainCD(MemberID_)) {
        LLog::e("电竞", "显示了广告按钮 但是队员没有处于CD状态");
        return;
    }
    // Copied because SetID may give this button another member while the advert plays; the reward
    // still goes to the one it was started for.
    const std::string id = MemberID_;
    AdsPlayManager::Reward().Play({this,
                                   [this, id] {
                                       ESportsTeamMemberTrainController::SetClearTrainCD(id);
                                       Refresh();
                                   }},
                                  "Ads_Reward_ReleaseTrainCD");
}

} // namespace quorin
