/*
 * Runs two tutorials as coroutines, one for the esports wing and one for sponsors. A game event
 * readies each of them: the unlock of the wing, or the end of a certain match. The routine then
 * waits for one click after another, and looks up each popup only after the click or call that
 * brings it up. A control that can't be found is passed to the wait as null, so the steps keep
 * their order even when a screen is missing. Both routines end with SetNext.
 */
#include "esports/tutorials/ESportsGuides.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "esports/operations/NewSponsorController.h"
#include "esports/popups/ESportsTrainWidgets.h"
#include "esports/popups/Pop_ESports_AreaAndTeamMember.h"
#include "esports/popups/Pop_ESports_Train.h"
#include "esports/popups/Pop_NewSponsor.h"
#include "esports/popups/StackPop_ESports_AreaBuild.h"
#include "esports/popups/StackPop_ESports_MemberInfo.h"
#include "esports/popups/StackPop_ESports_Train_SelectMember.h"
#include "esports/wing/ESportsAreaButtons.h"
#include "esports/wing/ESportsAreaNodes.h"
#include "esports/wing/ESportsSceneNode.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "guide/tutorials/HudControls.h"
#include "platform/analytics/MStatistics.h"
#include "screens/bag/Bottom_Bag.h"
#include "screens/bag/InBagItem.h"
#include "screens/bag/StackPop_InBagItem.h"
#include "screens/buttons/WingButtons.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(CGuide_ESports)
REGISTER_COMPONENT(CGuide_Sponsor)

using MStatisticsEnum::Fresh;

namespace {

constexpr const char* kFirstTournament = "match_1001";
// Counts from zero, so 4 is the fifth member.
constexpr int kTeamFifth = 4;

// Finds the sprite button of the widget T under an area's node. Gives null when the area or the
// widget is missing, so callers can pass the result straight to a wait.
template <class T>
Ref<SpriteButton> SpriteButtonOn(const Ref<BaseESportsAreaNode>& area) {
    const Ref<T> on = area ? area->GetNode().GetInChildren<T>(Search::All) : Ref<T>();
    return on ? on->GetButton() : Ref<SpriteButton>();
}

} // namespace

void CGuide_ESports::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this, &CGuide_ESports::OnUnlockESports);
}

void CGuide_ESports::OnUnlockESports() {
    CGuideHelper::CheckAndReadyToGuide(GuideGroupType::ESports, true);
}

// Puts in the bag what a config row names: its value 0 is the goods ID and its value 1 the count.
// A row with an empty ID grants nothing.
void CGuide_ESports::Grant(const std::string& configID) {
    const std::string goods(Trim(ValueOf(configID, 0)));
    if (!goods.empty())
        GetGoodsAwardsOperation::PutInBag({DefaultGoods(goods, ToLong(ValueOf(configID, 1)))});
}

// The whole tour in order: build the replay area, pick a member to train, speed him up, claim,
// then level up a member on the team page. Each step works on what the one before it opened or
// changed, so the steps can't be moved freely.
Routine CGuide_ESports::OnStartGuide_Loop() {
    MStatistics::OnLevel(MStatisticsEnum::TalkingDataLevel::开始战队引导);
    MStatistics::OnMission_Fresh_Start(Fresh::开始战队引导);
    const Ref<ESportsSceneNode> wing = ESportsSceneNode::GetInstance();
    const Ref<BaseESportsAreaNode> replay = wing ? wing->ReplayArea_ : nullptr;
    // The three grants use the same keys as the purchase, speed-up and level-up steps below. They
    // come before the first click, so the goods are in the bag by the time those steps are
    // reached.
    Grant("cguide_1302");
    // Trimmed just as Grant trims it, so the ID matches the goods put in the bag when the item is
    // looked for later.
    const std::string speedUp(Trim(ValueOf("cguide_1305")));
    Grant("cguide_1305");
    Grant("cguide_1311");
    if (wing)
        wing->Focus();
    co_await WaitSeconds(0.6f);

    co_await IWaitUntilClickButton(SpriteButtonOn<ESports_ClickToCreate>(replay), "cguide_1301");
    // The reports form a chain: the second value of each is the first value of the next, and the
    // last one, for the level-up, is completed by hand near the end. A step put in between has to
    // change both of its neighbours.
    ReportStep(Fresh::开始战队引导, Fresh::购买录像区);
    // ESports_ClickToCreate opens this popup from its own click, so a lookup before that click
    // would come too early.
    const auto build = StackPopManager::Instance().GetInstance<StackPop_ESports_AreaBuild>(
        StackPopEnum::StackPop_ESports_AreaBuild);
    co_await IWaitUntilClickButton(build ? Ref(build->GetPurchaseButton()->GetButton()) : nullptr,
                                   "cguide_1302");
    ReportStep(Fresh::购买录像区, Fresh::安排训练);
    co_await WaitSeconds(1);

    const Ref<ESportAreaTopHandle> handle =
        replay ? replay->GetNode().GetInChildren<ESportAreaTopHandle>(Search::All) : nullptr;
    co_await IWaitUntilClickButton(handle ? handle->GetClickToHandle()->GetButton() : nullptr, "cguide_1303");
    co_await IMakeWayFor(PopName::Pop_ESports_Train);
    const auto training = OpenPop(PopName::Pop_ESports_Train).As<Pop_ESports_Train>();
    const Ref<ESportsTrainMemberSelectButton> zone = training ? training->GetHandleZone() : nullptr;
    co_await IWaitUntilClickButton(zone ? zone->GetSelectTrainButton() : nullptr, "cguide_1304");

    co_await WaitFrame();
    const auto list = StackPopManager::Instance().GetInstance<StackPop_ESports_Train_SelectMember>(
        StackPopEnum::StackPop_ESports_Train_SelectMember);
    const Ref<UIButton> close = training ? training->GetCloseButton() : nullptr;
    // Hidden while the member is picked, sped up and claimed for, so that the player can't leave
    // the training page halfway by this button. It has to be shown again before the step that
    // waits for a click on it.
    if (close)
        close->GetNode().SetActive(false);
    // Row 0 always holds the member esports_teamMember_1001.
    co_await IWaitUntilClickButton(list ? list->GetMember(0)->GetButton()->GetTrainButton() : nullptr,
                                   "cguide_1304_1");
    ReportStep(Fresh::安排训练, Fresh::使用加速道具);

    co_await WaitFrame();
    const Ref<InBagItem> item = training ? training->GetBag()->FindItem(speedUp) : nullptr;
    co_await IWaitUntilClickButton(item ? item->GetNode().GetInChildren<UIButton>(Search::All) : nullptr,
                                   "cguide_1305");
    co_await WaitSeconds(0.1f);
    const auto use =
        StackPopManager::Instance().GetInstance<StackPop_InBagItem>(StackPopEnum::StackPop_InBagItem);
    co_await IWaitUntilClickButton(use ? use->GetButton().As<UIButton>() : nullptr, "cguide_1305", 1, false);

    Mask().ToggleMaskColor(true);
    // The speed-up takes effect through the training zone, so the guide waits until the zone
    // reaches its claim state. Without a zone the test is true at once, and the guide can't hang
    // here.
    co_await WaitUntil(
        [zone] { return !zone || zone->_curState() == ESportsTrainHandleZone_UIState::ClaimButton; });
    Mask().ToggleMaskColor(false);
    co_await IWaitUntilClickButton(zone ? zone->GetClaimTrainButton() : nullptr, "cguide_1306");
    ReportStep(Fresh::使用加速道具, Fresh::升级队员);
    if (close)
        close->GetNode().SetActive(true);
    co_await IWaitUntilClickButton(close, "cguide_1307");

    co_await IWaitUntilClickButton(ButtonOf<FuncButton_ESportsTeamManagement>(), "cguide_1308");
    co_await IMakeWayFor(PopName::Pop_ESports_AreaAndTeamMember);
    const auto team = OpenPop(PopName::Pop_ESports_AreaAndTeamMember).As<Pop_ESports_AreaAndTeamMember>();
    if (team)
        team->Focus(Pop_ESports_AreaAndTeamMember::Page::Members);
    co_await WaitFrame();
    // Index 4 needs at least five members. With four, the size test fails and null is passed
    // instead of reading past the end.
    co_await IWaitUntilClickButton(team && team->GetMembers().size() > kTeamFifth
                                       ? team->GetMembers()[kTeamFifth]->GetButton()
                                       : nullptr,
                                   "cguide_1310");
    co_await WaitFrame();
    const auto member = StackPopManager::Instance().GetInstance<StackPop_ESports_MemberInfo>(
        StackPopEnum::StackPop_ESports_MemberInfo);
    co_await IWaitUntilClickButton(member ? Ref(member->GetLevelUpButton()->GetButton()) : nullptr,
                                   "cguide_1311");
    MStatistics::OnMission_Fresh_Complete(Fresh::升级队员);
    co_await IShowCharacterIfNeed("cguide_1312");
    SetNext();
}

void CGuide_Sponsor::OnEnable() {
    BaseGuidePoint::OnEnable();
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this, &CGuide_Sponsor::OnMatchComplete);
}

void CGuide_Sponsor::OnMatchComplete(const OnESportsMatchCompleteArgs& args) {
    // Other matches are ignored, and so is match_1001 until IsCompleteAll is set.
    if (args.MatchID != kFirstTournament || !args.IsCompleteAll)
        return;
    if (NewSponsorController::GetCurrentFreeCount() > 0) {
        CGuideHelper::CheckAndReadyToGuide(GuideGroupType::Sponsor, true);
        return;
    }
    // With no free sponsor left there is nothing to show, so the guide is marked complete instead
    // of being readied. The name written here must be that of the group readied above, or the mark
    // would belong to another guide.
    if (GuideDataModel* model = GuideManager::Instance().GetModel())
        model->SetGuideComplete(EnumName(GuideGroupType::Sponsor));
}

Routine CGuide_Sponsor::OnStartGuide_Loop() {
    const Ref<UIButton> button = ButtonOf<FuncButton_Sponsor>();
    // Without the button all the steps are skipped, but SetNext still runs, so the guides after
    // this one aren't held up.
    if (button) {
        co_await IWaitUntilClickButton(button, "cguide_1801");
        co_await WaitSeconds(0.1f);
        co_await IMakeWayFor(PopName::Pop_NewSponsor);
        const auto sponsors = OpenPop(PopName::Pop_NewSponsor).As<Pop_NewSponsor>();
        co_await IWaitUntilClickButton(
            sponsors ? Ref(sponsors->GetNormalSponsor().GetMainButton().GetButton()) : nullptr,
            "cguide_1802");
        co_await IShowCharacterIfNeed("cguide_1803");
    }
    SetNext();
}

} // namespace quorin
