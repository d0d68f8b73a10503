/*
 * Draws the current tutorial mission from the saved record and the mission table, and opens the
 * mission popup on a tap. `Refresh` does all the drawing; it runs on enabling and again on each
 * progress or popup event. The card keeps no copy of the mission, so every run starts from the
 * record.
 */
#include "screens/buttons/TutorialMissionButtons.h"

#include "config/missions/TutorialMissionCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/text/Conversions.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(TutorialMissionCard)
REGISTER_COMPONENT(FuncButton_TutorialMission)
REGISTER_COMPONENT(FuncButton_TutorialMission2)

void TutorialMissionCard::OnClickButton() {
    PopManager::Instance().Open(PopName::Pop_TutorialMission);
}

void TutorialMissionCard::OnEnable() {
    BaseFuncButton::OnEnable();
    MEventCentre::AddListener(MEventType::OnTutorialMissionUpdateProgress, this,
                              [this](const OnTutorialMissionUpdateProgressArgs&) { Refresh(); });
    // Claiming the last mission announces no progress, but it does close the popup.
    MEventCentre::AddListener(MEventType::OnPopStateChanged, this,
                              [this](const OnPopStateChangedArgs&) { Refresh(); });
    Refresh();
}

void TutorialMissionCard::OnDisable() {
    BaseFuncButton::OnDisable();
    // Both listeners were added under `this`, so one call drops them.
    MEventCentre::RemoveListener(this);
}

void TutorialMissionCard::Refresh() const {
    const TutorialMissionUserData& record = GameDataManager::TutorialMissionUserData();
    // The lookup below dereferences its result, so it relies on this test to rule out a finished
    // chain. This method only hides the node; it never shows it again.
    if (!record.HasMission() || !IsOffered())
        return GetNode().SetActive(false);

    const auto& mission =
        *GameDataManager::TutorialMissionCfgs().GetMissionByOrder(record.CurrentMissionOrder);
    // A floor of 1 keeps the bar's division away from zero.
    const std::int64_t target = std::max<std::int64_t>(ToLong(mission.Value2), 1);
    // Progress past the target is capped: 7 of 5 shows as "5/5" with a full bar.
    const std::int64_t progress = std::min(record.ActionProgress, target);
    m_Name->SetTextId(TextId(mission.NameID));
    m_Progress->SetText(Format("{0}/{1}", progress, target));
    m_Bar->SetFill(static_cast<float>(progress) / static_cast<float>(target));

    const bool isDone = record.HasDone();
    ShowIfHasDone_->SetActive(isDone);
    ShowIfNotDone_->SetActive(!isDone);
    Animator_->Play(isDone ? "Idle" : "GuideButton_active");
}

// Replaces the base answer for this card alone; `FuncButton_TutorialMission2` keeps the default of
// true.
bool FuncButton_TutorialMission::IsOffered() const {
    return !GameLifecycle::isTapTapCheck();
}

} // namespace quorin
