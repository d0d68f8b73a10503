/*
 * Drives the controls that stand on an area of the wing: the offer to build it, the button to
 * train or claim, and the head icon with its countdown. What they show is worked out from the save
 * data at each refresh, and game events call for those refreshes. ESportAreaTopHandle hands its
 * area to its three buttons and the icon, then picks which of them to display. The icon calls it
 * back when the countdown reaches zero, so a finished training turns into a claim without an
 * event.
 */
#include "esports/wing/ESportsAreaButtons.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/rules/EnumCell.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/language/NumberForms.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/operations/ESportsControllers.h"
#include "esports/operations/ESportsTrainOperations.h"
#include "esports/popups/Pop_ESports_Train.h"
#include "esports/popups/StackPop_ESports_AreaBuild.h"
#include "esports/wing/ESportsWingEnums.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/messages/AwardFloatText.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(TrainMemberHeadIcon)
REGISTER_COMPONENT(ESports_ClickToHandle)
REGISTER_COMPONENT(ESports_ClickToCreate)
REGISTER_COMPONENT(ESportAreaTopHandle)

namespace {

/// Whether members can train in the area as it stands: built, and with experience to give.
bool CanTrainIn(ESportsAreaTypeEnum type) {
    const ESportsUserDataArgs* saved = GameDataManager::ESportsUserData().FindDataByType(type);
    // An area still on its default ID counts as unbuilt, as it does in
    // ESports_ClickToCreate::Refresh, so nobody can train there.
    if (!saved || !GameDataManager::ESportsUserData().GetIsUnlock() ||
        ESportsAreaController::GetIsDefaultArea(saved->ID))
        return false;
    const ESportsAreaCfg* config = GameDataManager::ESportsAreaCfgs().FindConfig(saved->ID);
    const ESportsAreaCfg_Intensifys* level = config ? config->FindIntensifys(saved->Level, false) : nullptr;
    // A missing config or level gives false, the same as a level without experience to give.
    return level && ToInt(level->TrainAwardExp) > 0;
}

} // namespace

void TrainMemberHeadIcon::SetID(const std::string& memberID) {
    UsingMemberID_ = memberID;
    if (const TeamMemberCfg* config = GameDataManager::TeamMemberCfgs().FindConfig(memberID))
        MemberHeadIcon_->SetSprite(GameResources::LoadIcon(config->ItemIcon));
    // The ID must be set before this, because the countdown's value function reads it.
    TweenTool_->ForceUpdate();
}

void TrainMemberHeadIcon::OnCreate() {
    TweenTool_->Init(
        [this] {
            // An empty ID counts as no time left, and a negative rest is raised to 0. The result
            // is kept in m_Left so that UpdateText draws the same number without running
            // GetCappedTimeRemain, which can write to the save, a second time.
            m_Left = UsingMemberID_.empty() ? 0 : std::max(0, GetCappedTimeRemain());
            return static_cast<float>(m_Left);
        },
        ToSpriteText(GoodsResNameString::RES_ICON_TIMER_WHITE) + " {0}");
    TweenTool_->onRedraw.Add(this, &TrainMemberHeadIcon::UpdateText);
}

// Gives the time left, held to the training time of the area. This is more than a read: it can
// fill in lvMaxTime, move the end of the training and save. The result may be zero or negative,
// and the caller clamps it.
int TrainMemberHeadIcon::GetCappedTimeRemain() {
    TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(UsingMemberID_);
    if (!member)
        return 0;
    TeamMemberTrainInfo& training = member->TrainInfo;
    // A cap of zero or less means it isn't known yet, so it is taken from the present level of the
    // area the member trains in. If that can't be found, the cap stays as it is and nothing is
    // shortened below.
    if (training.lvMaxTime <= 0 && !training.trainTargetType.empty()) {
        if (const auto type = ParseEnumCell<ESportsAreaTypeEnum>(training.trainTargetType)) {
            const ESportsAreaDataGroup area(*type);
            if (area.Intensify_)
                training.lvMaxTime = ToInt(area.Intensify_->TrainTime);
        }
    }
    int left = training.GetCDTimeRemain();
    if (left <= 0) {
        // Clears the cap once the time is up, so that the next training looks up its own instead
        // of taking over this one.
        training.lvMaxTime = -1;
        return left;
    }
    const auto now = GameDataManager::GetServerTimeStamp();
    // With a cap of 600, 900 left and a server time of 10000, the end moves to 10600, is saved,
    // and the rest is read again. Without a server time the end can't be placed, so the longer
    // rest stands for now.
    if (now && training.lvMaxTime > 0 && training.lvMaxTime < left) {
        training.CompleteTimestamp = *now + training.lvMaxTime;
        GameDataManager::TeamMemberUserData().SaveData();
        left = training.GetCDTimeRemain();
    }
    return left;
}

void TrainMemberHeadIcon::UpdateText() {
    // Without a member m_Left is 0, which would otherwise run the callback below for nobody.
    if (UsingMemberID_.empty())
        return;
    const int left = m_Left;
    if (Ring_) {
        const TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(UsingMemberID_);
        // Held to at least 1 because the next line divides by it. With 30 left of 120 the ring is
        // filled to 1 - 0.25 = 0.75, so it grows as the training goes on.
        const std::int64_t whole = member ? std::max<std::int64_t>(1, member->TrainInfo.CDRecoverCycle) : 1;
        Ring_->SetFill(1.0f - static_cast<float>(left) / static_cast<float>(whole));
    }
    // Runs at each redraw while the rest is zero, not just once, so the callback must bear being
    // repeated.
    if (left <= 0 && onTimeRemainZero)
        onTimeRemainZero();
}

void ESports_ClickToHandle::OnEnable() {
    SpriteButton_->onClick.Add(this, &ESports_ClickToHandle::OnClick);
}

void ESports_ClickToHandle::OnDisable() {
    // OnEnable adds the handler each time, so without this a click would run it twice after the
    // button was hidden and shown again.
    SpriteButton_->onClick.RemoveAllOf(this);
}

void ESports_ClickToHandle::OnClick() {
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(AreaType_);
    // Opens the training page when nobody is using the area or his training has nothing to claim
    // yet. Otherwise the click claims at once, without the page.
    if (id.empty() || !ESportsTeamMemberTrainModel::GetIfAnyAwards(id)) {
        Pop_ESports_Train::Open(AreaType_);
        return;
    }
    GetESportsMemberTrainAwardsOperation claim(AreaType_);
    claim.showMessage = false;
    claim.ClaimAwards();
}

void ESports_ClickToCreate::OnEnable() {
    Refresh();
    SpriteButton_->onClick.Add(this, &ESports_ClickToCreate::OnClick);
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this, &ESports_ClickToCreate::Refresh);
    MEventCentre::AddListener(MEventType::OnESportsAreaChanged, this,
                              [this](const OnESportsAreaChangedArgs&) { Refresh(); });
    // The price parts its thousands as the language now chosen does.
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, this, [this] { ShowOffer(); });
    // Members who join, or a tournament won, may meet what a locked area waits for.
    if (Locked_)
        MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                                  [this](const OnBagGoodsItemCountChangedArgs&) { ShowOffer(); });
}

void ESports_ClickToCreate::OnDisable() {
    SpriteButton_->onClick.RemoveAllOf(this);
    MEventCentre::RemoveListener(this);
}

void ESports_ClickToCreate::Refresh() {
    ESportsUserData& wing = GameDataManager::ESportsUserData();
    const ESportsUserDataArgs* saved = wing.FindDataByType(AreaType_);
    const bool unbuilt = saved && ESportsAreaController::GetIsDefaultArea(saved->ID);
    // Needs the wing unlocked. With m_OnlyUnbuilt set the control also goes once the area is
    // built, and an area with no saved record counts as not unbuilt, so it is hidden too.
    Visible_->SetActive(wing.GetIsUnlock() && (unbuilt || !m_OnlyUnbuilt));
    // Comes after Visible_ is set, because ShowOffer does nothing while that node is inactive.
    ShowOffer();
}

void ESports_ClickToCreate::ShowOffer() {
    // A control without a Locked_ node has no offer to switch, so its price and condition texts
    // are left alone as well.
    if (!Locked_ || !Visible_->IsActive())
        return;
    const ESportsAreaDataGroup area(AreaType_);
    if (!area.Intensify_)
        return;
    // Kept in a local so that the list outlives the waiting pointer, which is used down to the end
    // of the method.
    const std::vector<DefaultConditioin> conditions = area.Intensify_->LvUpConditions();
    // Null means that every condition is met: the offer shows and the lock hides. Otherwise they
    // swap, and the first text the player needs is the condition returned here.
    const ICondition* waiting = ConditionHelper::GetNotMeetCondition(conditions);
    for (const Ref<Node>& node : Offer_)
        node->SetActive(waiting == nullptr);
    Locked_->SetActive(waiting != nullptr);
    if (PriceText_)
        PriceText_->SetText(ToSpriteText(GoodsResNameString::RES_ICON_COIN) + " " +
                            ShownCount(area.Intensify_->ConsumeCoin));
    if (waiting && ConditionText_)
        ConditionText_->SetText(ConditionHelper::ConvertToString(*waiting));
}

void ESports_ClickToCreate::OnClick() {
    if (PopManager::Instance().IsOpening(PopName::Pop_ESports_AreaAndTeamMember))
        return;
    StackPop_ESports_AreaBuild::Open(AreaType_);
}

void ESportAreaTopHandle::OnEnable() {
    // The area has to reach the buttons before they can be clicked, since they look up the member
    // and open the page by it.
    for (const auto& handle : {ClickToHandle_, ClickToClaim_, ClickToTrain_})
        handle->SetAreaType(AreaType_);
    HeadIcon_->SetAreaType(AreaType_);
    HeadIcon_->onTimeRemainZero = {this, &ESportAreaTopHandle::OnTimeRemainZero};
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainStart, this,
                              &ESportAreaTopHandle::OnTrainStart);
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainComplete, this,
                              &ESportAreaTopHandle::OnTrainComplete);
    MEventCentre::AddListener(MEventType::OnESportsAreaChanged, this,
                              [this](const OnESportsAreaChangedArgs&) { Refresh(); });
    MEventCentre::AddListener(MEventType::OnESportsAreaLevelUp, this,
                              [this](const OnESportsAreaLevelUpArgs&) { Refresh(); });
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this, &ESportAreaTopHandle::Refresh);
    // Comes last because it may call SetID on the icon, whose forced update can run the callback
    // set above.
    Refresh();
}

void ESportAreaTopHandle::OnDisable() {
    MEventCentre::RemoveListener(this);
    // Drops the callback, which points at this object, so the icon can't call it while it is
    // disabled.
    HeadIcon_->onTimeRemainZero = {};
}

void ESportAreaTopHandle::Refresh() {
    if (AreaType_ == ESportsAreaTypeEnum::Nil)
        return;
    Visible_->SetActive(CanTrainIn(AreaType_));
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(AreaType_);
    ESportAreaTopHandleState state = ESportAreaTopHandleState::ClickToHandle;
    // Training is tested before awards, so a member still in training shows his countdown. When
    // neither holds, the state stays ClickToHandle.
    if (ESportsTeamMemberTrainModel::GetIfTraining(id)) {
        HeadIcon_->SetID(id);
        state = ESportAreaTopHandleState::Training;
    } else if (ESportsTeamMemberTrainModel::GetIfAnyAwards(id)) {
        state = ESportAreaTopHandleState::ClickToClaim;
    }
    DiffStyles_->Display(state);
}

void ESportAreaTopHandle::OnTimeRemainZero() {
    const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(AreaType_);
    // The awards are checked again because zero is also reported when nothing can be claimed. Only
    // the style changes here: a full Refresh could call SetID, whose forced update can redraw at
    // zero and lead straight back to this method.
    if (ESportsTeamMemberTrainModel::GetIfAnyAwards(id))
        DiffStyles_->Display(ESportAreaTopHandleState::ClickToClaim);
}

void ESportAreaTopHandle::OnTrainStart(const OnESportsMemberTrainStartArgs& args) {
    // The event goes out for whichever area has started a training, so the others are left out
    // here.
    if (args.AreaType == AreaType_)
        Refresh();
}

void ESportAreaTopHandle::OnTrainComplete(const OnESportsMemberTrainCompleteArgs& args) {
    if (args.AreaType != AreaType_)
        return;
    // Brings the buttons up to date first, then floats the experience gained from this handle's
    // own position.
    Refresh();
    AwardFloatText_UI& text = AwardFloatText_UI::Create();
    text.SetPosition(Vec2(GetNode().GetPosition()));
    text.SetText(ToSpriteText(GoodsResNameString::RES_ICON_EXP) + " +" + ShownCount(args.expAwardsCount));
}

} // namespace quorin
