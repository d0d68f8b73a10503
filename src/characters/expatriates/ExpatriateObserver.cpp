/*
 * Decides once a second whether a visitor should come in. A timer, or an empty hall with something
 * to offer, raises a flag that an offer is due, and a later check spends it while the hall is on
 * show. A running errand takes precedence over the flag: its visitor returns after its end has
 * passed. Init sets up the listeners and the repeating timer, and Clear removes them along with
 * any pending offer timer.
 */
#include "characters/expatriates/ExpatriateObserver.h"

#include "characters/expatriates/ExpatriateController.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/expatriates/ExpatriatesNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/timers/TimerManager.h"
#include "hall/scene/HallSceneNode.h"
#include "save/records/people/ExpatriatesUserData.h"

namespace quorin {

namespace {

constexpr float kFirstOfferDelay = 30;
constexpr float kOfferDelayAfterErrand = 180;
constexpr float kOfferDelayAfterRefusal = 300;
constexpr std::string_view kPersecondTimer = "ExpatriateObserver.Persecond";

} // namespace

void ExpatriateObserver::Init() {
    MEventCentre::AddListener(MEventType::OnExpatriatesComplete, this,
                              [this](const OnExpatriatesCompleteArgs&) { OnMissionComplete(); });
    EventCenter::AddEvent(this, "GameViewMainOpen", &ExpatriateObserver::FirstCheck);
    TimerManager::Instance().AddTimerRepeat(std::string(kPersecondTimer), 1,
                                            {this, &ExpatriateObserver::Persecond}, TimerClock::FrameSteps);
}

void ExpatriateObserver::Clear() {
    MEventCentre::RemoveListener(this);
    EventCenter::RemoveEvent(this);
    TimerManager::Instance().Destroy(std::string(kPersecondTimer));
    TimerManager::Instance().Destroy(m_CreateTimer);
}

void ExpatriateObserver::SetCancel() {
    SetCreateTimer(kOfferDelayAfterRefusal);
}

void ExpatriateObserver::FirstCheck() {
    // With an errand already under way, Persecond brings its visitor back, so no offer is timed.
    if (!ExpatriateController::Instance().GetRunningMission())
        SetCreateTimer(kFirstOfferDelay);
}

void ExpatriateObserver::OnMissionComplete() {
    // The errand can complete with nobody in the hall, so the list may be empty. The next offer is
    // timed either way.
    if (const auto present = GameFactoryManager::Expatriates().GetExpatriates(); !present.empty())
        present.front()->SetBehaviourTransition_Bool(ExpatriatesBehaviorCondition::Exit, true);
    SetCreateTimer(kOfferDelayAfterErrand);
}

void ExpatriateObserver::SetCreateTimer(float seconds) {
    TimerManager::Instance().AddTimer(m_CreateTimer, seconds, {this, [this] { createFlag = true; }});
}

void ExpatriateObserver::Persecond() {
    const ExpatriateController& errands = ExpatriateController::Instance();
    ExpatriatesFactory& factory = GameFactoryManager::Expatriates();
    const bool isNobodyHere = factory.SpawnCusAmount() == 0;

    // Before the flag, which a timer may set during an errand and which must not keep him from returning.
    if (const ExpatriatesUserDataArgs* running = errands.GetRunningMission()) {
        // If the hall is not on show or someone is still present, nothing is lost: the record
        // stays, and the next second tries again. The visitor gets the id of the running errand,
        // not a random one.
        if (isNobodyHere && errands.IsMissionOver() && HallSceneNode::IsOnShow())
            factory.SpawnExpatriates(running->ID);
    } else if (!createFlag) {
        // A flag raised here is acted on in the next check at the earliest, because this pass ends
        // with the branch.
        createFlag = isNobodyHere && !errands.GetAllMeetConditionExpatriate().empty();
    } else if (HallSceneNode::IsOnShow()) {
        // Cleared before anyone is created, and also when someone is present, so an offer that
        // falls due during a visit is dropped, not queued.
        createFlag = false;
        if (isNobodyHere)
            errands.CreateExpatriateNode();
    }
}

} // namespace quorin
