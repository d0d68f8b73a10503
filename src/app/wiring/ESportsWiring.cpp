/*
 * Connects the esports wing to the popup queue, the wing links, the training port, the tutorial
 * jumps and the mission counters. WireESports does the registering in the Ports stage, while the
 * mission counts are registered by their own macros. A tutorial jump brings the wing into focus,
 * opens the team popup where one is needed, and hands TutorialHelper a finder for the node to
 * point at. The finders look everything up again when they are called and answer with an empty Ref
 * while the target is not there.
 */
#include "app/wiring/Wiring.h"
#include "characters/services/UseGoodsRealize_ReleaseTrainTime.h"
#include "config/esports/ESportsAreaCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/rules/EnumCell.h"
#include "core/events/EventArgs.h"
#include "engine/base/App.h"
#include "esports/operations/ESportsObserver.h"
#include "esports/popups/Pop_ESports_AreaAndTeamMember.h"
#include "esports/popups/Pop_ESports_Train.h"
#include "esports/popups/Pop_NewSponsor.h"
#include "esports/wing/ESportsAreaButtons.h"
#include "esports/wing/ESportsAreaNodes.h"
#include "esports/wing/ESportsSceneNode.h"
#include "guide/hints/TutorialHelper.h"
#include "guide/missions/ActionCounting.h"
#include "guide/observers/GameObserverManager.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/views/GameViewManager.h"
#include "ui/wings/WingLinks.h"

#include <memory>

namespace quorin {
namespace {

/// The items that cut a training short act on the training page that is open.
class OpenTrainingPage final : public OpenTrainingArea {
    // Empty unless the training popup is both active and opening, so that callers can tell "no
    // page" from a page with some area selected.
    std::optional<ESportsAreaTypeEnum> GetOpenTrainingArea() const override {
        const auto page = PopManager::Instance().GetActive<Pop_ESports_Train>(PopName::Pop_ESports_Train);
        if (!page || !page->IsOpening())
            return std::nullopt;
        return page->CurrentSelectType();
    }
};

// Does nothing while the wing has no instance, so the jumps can call it without checking first.
void FocusWing() {
    if (const Ref<ESportsSceneNode> wing = ESportsSceneNode::GetInstance())
        wing->Focus();
}

// The mission's values are not needed here, since there is only one unlock button to point at.
void JumpToUnlock(const TutorialMissionCfg&) {
    FocusWing();
    TutorialHelper::PointSoonAt([] {
        const Ref<ESportsSceneNode> wing = ESportsSceneNode::GetInstance();
        const Ref<Node> button = wing ? wing->GetNode().FindDescendant("Btn_UnlockESports") : nullptr;
        // A button that exists but is hidden counts as not found, so the pointer is never given a
        // node the player cannot see.
        return button && button->IsActiveInTree() ? button : Ref<Node>();
    });
}

void JumpToAreas(const TutorialMissionCfg& mission) {
    // A value that names no area becomes Nil; the popup still opens on its areas page, and the
    // finder then looks for a row of Nil.
    const ESportsAreaTypeEnum area =
        ParseEnum<ESportsAreaTypeEnum>(mission.Value1).value_or(ESportsAreaTypeEnum::Nil);
    FocusWing();
    Pop_ESports_AreaAndTeamMember::Open(Pop_ESports_AreaAndTeamMember::Page::Areas);
    // The area is captured by value, so the finder stays valid after this function and its mission
    // argument are gone.
    TutorialHelper::PointSoonAt([area] {
        const auto team = PopManager::Instance().GetActive<Pop_ESports_AreaAndTeamMember>(
            PopName::Pop_ESports_AreaAndTeamMember);
        const auto row = team ? team->Find(area) : nullptr;
        return row ? Ref<Node>(row->GetNode()) : Ref<Node>();
    });
}

void JumpToMembers(const TutorialMissionCfg& mission) {
    // Copied out of the row because the finder below keeps the id beyond this call.
    const std::string member = mission.Value1;
    FocusWing();
    Pop_ESports_AreaAndTeamMember::Open(Pop_ESports_AreaAndTeamMember::Page::Members);
    TutorialHelper::PointSoonAt([member] {
        const auto team = PopManager::Instance().GetActive<Pop_ESports_AreaAndTeamMember>(
            PopName::Pop_ESports_AreaAndTeamMember);
        const auto row = team ? team->GetMemberItem(member) : nullptr;
        return row ? Ref<Node>(row->GetNode()) : Ref<Node>();
    });
}

// Points at the handle above one area in the wing itself, so unlike the two jumps before it this
// one opens no popup. A value that names no area falls back to ReplayArea.
void JumpToTraining(const TutorialMissionCfg& mission) {
    const ESportsAreaTypeEnum area =
        ParseEnum<ESportsAreaTypeEnum>(mission.Value1).value_or(ESportsAreaTypeEnum::ReplayArea);
    FocusWing();
    TutorialHelper::PointSoonAt([area] {
        const Ref<ESportsSceneNode> wing = ESportsSceneNode::GetInstance();
        const Ref<BaseESportsAreaNode> node = wing ? wing->GetArea(area) : nullptr;
        // Each step of the way from wing to area to handle may be missing, and any gap ends in an
        // empty Ref.
        const Ref<ESportAreaTopHandle> handle =
            node ? node->GetNode().GetInChildren<ESportAreaTopHandle>() : Ref<ESportAreaTopHandle>();
        return handle ? Ref<Node>(handle->GetNode()) : Ref<Node>();
    });
}

// Serves as the condition under which PopQueueHold keeps back the popups that IsNotTheHallsNews
// rejects.
bool WingInView() {
    return GameViewManager::Instance().IsInGameView(GameViewSceneType::ESports);
}

/// The hall's news, which it brings up by itself: a guest new to the cafe, a poster's event. Whatever the
/// player opens in the wing comes up there, the hall's screens from the HUD too.
bool IsNotTheHallsNews(PopName name) {
    return name != PopName::Pop_NewCusEnter && name != PopName::Pop_PopupEvent;
}

// Empty for a member without a record, which keeps "not there" apart from any real level.
std::optional<int> LevelOfTeamMember(const std::string& id) {
    const TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(id);
    return member ? std::optional(member->Level) : std::nullopt;
}

/// Follows the total level of a built area; an area that is not built counts nothing.
bool WatchESportsArea(const ActionCounting& count) {
    // Returning false tells the caller that nothing is followed: the target names no area, or the
    // save has no data for it. No listener has been added by then.
    const auto area = ParseEnumCell<ESportsAreaTypeEnum>(count.Target());
    if (!area || !GameDataManager::ESportsUserData().FindDataByType(*area))
        return false;
    // Shared by the first reading and both listeners. It owns copies of the counter and the area,
    // because the listeners run after this function has returned.
    const auto update = [counter = count.Counter(), area = *area](ESportsAreaTypeEnum changed) {
        // The events report changes of any area, so those of the others are dropped.
        if (changed != area)
            return;
        // Sets the progress to the total level instead of adding to it, so two events for the same
        // change do no harm: at total level 12, both leave 12.
        if (const auto* level = ESportsAreaDataGroup(area).Intensify_)
            counter->SetProgress(level->TotalLevel);
    };
    // Levels reached before the mission began are taken over at once; without this the count would
    // wait for the next event.
    update(*area);
    count.Listen(MEventType::OnESportsAreaChanged,
                 [update](const OnESportsAreaChangedArgs& args) { update(args.DecType_); });
    count.Listen(MEventType::OnESportsAreaLevelUp,
                 [update](const OnESportsAreaLevelUpArgs& args) { update(args.DecType_); });
    return true;
}

// A wing that is already unlocked sends no further unlock to wait for, so the present state is
// looked at before the event is listened to.
REGISTER_MISSION_COUNT(UnlockESports, [](const ActionCounting& count) {
    count.CountOnceIf(GameDataManager::ESportsUserData().GetIsUnlock());
    count.CountEach(MEventType::OnESportsUnlock_NoArgs);
})
REGISTER_MISSION_COUNT(PurchaseESportsArea,
                       [](const ActionCounting& count) { return WatchESportsArea(count); })
REGISTER_MISSION_COUNT(PurchaseTeamMember, [](const ActionCounting& count) {
    // The event's id field is matched to a member, and LevelOfTeamMember supplies the level that
    // is followed.
    count.FollowLevel(MEventType::OnESportsMemberLvUp, &OnESportsMemberLvUpArgs::id, LevelOfTeamMember);
})
REGISTER_MISSION_COUNT(Train, [](const ActionCounting& count) {
    count.CountEach<OnESportsMemberTrainStartArgs>(MEventType::OnESportsMemberTrainStart);
})

void WireESports() {
    // The hall's news waits for the hall, as its banners do.
    PopQueueHold::Instance().Add(&WingInView, &IsNotTheHallsNews);
    WingLinks::RegisterESportsArea("ESportsScene");
    WingLinks::Register(WingLink::ESportsTeam,
                        {.open = Callback<>::Unowned([] {
                             // A popup that is already opening is left as it is, on whatever page
                             // it shows.
                             if (!PopManager::Instance().IsOpening(PopName::Pop_ESports_AreaAndTeamMember))
                                 Pop_ESports_AreaAndTeamMember::Open(
                                     Pop_ESports_AreaAndTeamMember::Page::Members);
                         })});
    WingLinks::Register(WingLink::Sponsor, {.open = Callback<>::Unowned([] { Pop_NewSponsor::Open(); })});
    App::Provide<OpenTrainingArea>(std::make_shared<OpenTrainingPage>());
    // The four jumps belong to the same four conditions that are counted above.
    TutorialHelper::AddJump(ActionConditionTypeEnum::UnlockESports, JumpToUnlock);
    TutorialHelper::AddJump(ActionConditionTypeEnum::PurchaseESportsArea, JumpToAreas);
    TutorialHelper::AddJump(ActionConditionTypeEnum::PurchaseTeamMember, JumpToMembers);
    TutorialHelper::AddJump(ActionConditionTypeEnum::Train, JumpToTraining);
    GameObserverManager::Instance().Register<ESportsObserver>(ObserverTurn::Wings);
}

} // namespace

REGISTER_WIRING(Ports, WireESports)

} // namespace quorin
