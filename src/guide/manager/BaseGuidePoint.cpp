/*
 * Plays one step of a tutorial: it lifts controls above a mask, points a hand and a hint at them,
 * lets a character speak and waits for the player. Enabled points enter an app-wide list, from
 * which a tutorial's group is picked. OnStartGuide hands the overridable script to
 * CoroutineManager, the script is composed of the waiting routines here, and SetNext tells
 * GuideManager that the step is over. OnLeaveForNextGuide then stops the script and clears what it
 * left on screen. Mask, hand and text come from GuideManager and are shared between points, so
 * what a routine switches on must be switched off again.
 */
#include "guide/manager/BaseGuidePoint.h"

#include "config/missions/FreshGuideCfgs.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/timers/CoroutineManager.h"
#include "engine/controls/Toggle.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "guide/manager/GuideManager.h"
#include "guide/manager/GuideMask.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(BaseGuidePoint)
REGISTER_ACTION(BaseGuidePoint, SetNext)

namespace {

struct EnabledGuidePoints {
    std::vector<Ref<BaseGuidePoint>> points;
};

// An index outside the list gives an empty text: with two entries, 0 and 1 are found, while 2 and
// -1 are not.
std::string EntryOrEmpty(const std::vector<std::string>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[static_cast<std::size_t>(index)] : "";
}

void ReportMissingControl(const std::string& configID) {
    LLog::e("引导", "NoButton configID=" + configID);
}

} // namespace

// The result is a copy, so points that are disabled while the caller walks through it do not
// disturb the walk. A point can still be destroyed meanwhile, so callers test each Ref before use.
std::vector<Ref<BaseGuidePoint>> BaseGuidePoint::FindEnabledGuideGroup(GuideGroupType guideType) {
    std::vector<Ref<BaseGuidePoint>> group = App::Get<EnabledGuidePoints>().points;
    std::erase_if(group, [&](const auto& point) { return point->m_GuideGroupType != guideType; });
    return group;
}

const FreshGuideCfg* BaseGuidePoint::FindConfig(const std::string& id) {
    return GameDataManager::FreshGuideCfgs().FindConfig(id);
}

std::string BaseGuidePoint::HintOf(const std::string& configID, int index) {
    const FreshGuideCfg* config = FindConfig(configID);
    return config ? EntryOrEmpty(config->LanWhiteTextID, index) : "";
}

std::string BaseGuidePoint::ValueOf(const std::string& configID, int index) {
    const FreshGuideCfg* config = FindConfig(configID);
    return config ? EntryOrEmpty(config->Values, index) : "";
}

BaseGuideMask& BaseGuidePoint::Mask() {
    return GuideManager::Instance().GetMask();
}

void BaseGuidePoint::OnEnable() {
    App::Get<EnabledGuidePoints>().points.emplace_back(this);
}

void BaseGuidePoint::OnDisable() {
    std::erase(App::Get<EnabledGuidePoints>().points, this);
    MEventCentre::RemoveListener(this);
}

void BaseGuidePoint::OnStartGuide() {
    Mask().SetHighlights(HightLightWhenGuide_, true);
    for (const Action& action : onStartGuide)
        action.Run(GetNode());
    CoroutineManager::Instance().AddCoroutine(ScriptName(), RunScript());
}

// The script is stopped first, so that it cannot light anything up again during the cleanup. A
// routine cut off in the middle never reaches its own SetFocusOff, which is why the one at the end
// clears everything.
void BaseGuidePoint::OnLeaveForNextGuide() {
    CoroutineManager::Instance().RemoveCoroutine(ScriptName());
    Mask().SetHighlights(HightLightWhenGuide_, false);
    for (const Action& action : onLeaveForNextGuide)
        action.Run(GetNode());
    SetFocusOff();
}

void BaseGuidePoint::SetNext() {
    GuideManager::Instance().Next();
}

// The default script ends after a frame without calling SetNext, so a point that does not override
// it stays until something else does, such as the registered SetNext action.
Routine BaseGuidePoint::OnStartGuide_Loop() {
    co_await WaitFrame();
}

Routine BaseGuidePoint::RunScript() {
    try {
        co_await OnStartGuide_Loop();
    } catch (...) {
        // Nothing else would ever take the mask away.
        GuideManager::Instance().AbandonGuide();
        // Thrown on, so that the failure is not swallowed here. The outcome is Abandoned by now,
        // which keeps the tutorial from being recorded as complete.
        throw;
    }
}

// Starting and removing the script must arrive at the same name. The instance id keeps points
// apart: instance 42 gives "42OnStartGuide_Loop".
std::string BaseGuidePoint::ScriptName() const {
    return Format("{0}OnStartGuide_Loop", GetInstanceId());
}

// Strings are taken by value in these routines because a coroutine keeps its own copy of such
// parameters; a reference could dangle once the caller's string is gone. The short pause takes
// place even if nobody speaks.
Routine BaseGuidePoint::Introduce(std::string configID, bool showCharacter) {
    constexpr float kSettleSeconds = 0.1f;
    co_await WaitSeconds(kSettleSeconds);
    if (showCharacter)
        co_await IShowCharacterIfNeed(configID);
}

Routine BaseGuidePoint::IntroduceControl(Ref<Node> control, std::string configID, bool showCharacter) {
    // What she speaks of stands out of the shade while she does; it takes no tap before she is done.
    SetHighlight(control, true, false);
    co_await Introduce(std::move(configID), showCharacter);
    // The control may have been destroyed during the speech; SetHighlight ignores an empty Ref.
    SetHighlight(control, false, false);
}

Routine BaseGuidePoint::IWaitUntilClickButton(Ref<UIButton> button, std::string configID, int hintConfigIndex,
                                              bool showCharacter, bool completeIfInvisible) {
    if (button)
        co_await IntroduceControl(button->GetNode(), configID, showCharacter);
    // Tested anew rather than in an else, because the button may have been destroyed while the
    // guide spoke. Either way the step is logged and skipped.
    if (!button) {
        ReportMissingControl(configID);
        co_return;
    }
    co_await IWaitUntilClickTarget(button, HintOf(configID, hintConfigIndex), completeIfInvisible);
}

// The button must exist, as it is dereferenced at once. With completeIfInvisible, a button that is
// hidden from the start ends the routine before any focus is set.
Routine BaseGuidePoint::IWaitUntilClickTarget(Ref<UIButton> button, std::string hint,
                                              bool completeIfInvisible) {
    const Ref<Node> node = button->GetNode();
    if (completeIfInvisible && !node->IsActiveInTree())
        co_return;
    SetFocusOn(node, *node, hint);
    co_await button->IWaitUntilClick(completeIfInvisible);
    SetFocusOff(node);
}

Routine BaseGuidePoint::IWaitUntilClickButton(Ref<SpriteButton> button, std::string configID,
                                              int hintConfigIndex, bool showCharacter) {
    if (button)
        co_await IntroduceControl(button->GetNode(), configID, showCharacter);
    if (!button) {
        ReportMissingControl(configID);
        co_return;
    }
    const Ref<Node> node = button->GetNode();
    SetFocusOn(node, *node, HintOf(configID, hintConfigIndex));
    co_await button->IWaitUntilClick();
    SetFocusOff(node);
}

Routine BaseGuidePoint::IWaitUntilClickToggle(Ref<Toggle> toggle, std::string configID, int hintConfigIndex,
                                              bool showCharacter) {
    // Unlike the buttons, a toggle is not lifted during the speech; it rises only with SetFocusOn
    // below.
    if (toggle)
        co_await Introduce(configID, showCharacter);
    if (!toggle) {
        ReportMissingControl(configID);
        co_return;
    }
    const Ref<Node> node = toggle->GetNode();
    SetFocusOn(node, *node, HintOf(configID, hintConfigIndex));

    // Shared, because the listener outlives this routine if the tutorial is skipped.
    const auto wasSwitchedOn = std::make_shared<bool>(false);
    // Only switching on counts, and it is remembered: the changes off, on, off leave the flag
    // true. The toggle's present state is not read, so one that is already on has to report being
    // switched on again.
    const Callback<bool> listener{this, [wasSwitchedOn](bool isOn) { *wasSwitchedOn |= isOn; }};
    toggle->onChanged.Add(listener);
    // A toggle that is destroyed ends the wait too, so the step cannot hang on it.
    co_await WaitWhile([&] { return toggle && !*wasSwitchedOn; });
    if (toggle)
        toggle->onChanged.Remove(listener);
    SetFocusOff(node);
}

Routine BaseGuidePoint::IWaitUntilMakeSure(Ref<Node> node, std::string guideID) {
    SetHighlight(node, true);
    co_await IShowCharacterIfNeed(guideID);
    GuideTextTips& tips = *GuideManager::Instance().GetTextTips();
    tips.AskForAnyTap();
    // Input is read only from here on, so presses made during the speech do not count.
    co_await WaitUntil([] { return App::Get<Input>().WasPressed(); });
    tips.HideText();
    SetHighlight(node, false);
}

Routine BaseGuidePoint::IMakeWayFor(PopName popup) {
    // What stands in the way is never thrown away: an offer, a claim or a question that came up by itself
    // waits for the player's answer, lifted above the mask, and the tutorial's own popup comes after it.
    constexpr int kMostFramesWithNothingAhead = 30;
    PopManager& pops = PopManager::Instance();
    // Counts frames in which nothing is ahead and the popup is not open, up to 30. Each popup that
    // was waited for sets the count back: after 12 idle frames and one offer, another 30 are
    // allowed. Running out ends the wait without the popup, so callers still have to check with
    // OpenPop.
    for (int idle = 0; idle < kMostFramesWithNothingAhead && !pops.IsOpening(popup);) {
        const Ref<PopBase> ahead = pops.GetShownPop();
        if (ahead && ahead->IsOpening() && ahead->GetPopName() != popup) {
            // Only a mask that is up covers it.
            const Ref<Node> lifted = Mask().GetNode().IsActiveInTree() ? ahead->GetNode() : Ref<Node>();
            Mask().SetHighlight(lifted, true);
            co_await WaitWhile([ahead] { return ahead && ahead->IsOpening(); });
            if (lifted)
                Mask().SetHighlight(lifted, false);
            idle = 0;
            continue;
        }
        ++idle;
        co_await WaitFrame();
    }
    // Its lists fill in the frame after it opens.
    co_await WaitFrame();
}

Ref<PopBase> BaseGuidePoint::OpenPop(PopName popup) {
    PopManager& pops = PopManager::Instance();
    return pops.IsOpening(popup) ? pops.GetActive(popup) : nullptr;
}

Ref<UIButton> BaseGuidePoint::CloseButtonOf(PopName popup) {
    const Ref<PopBase> open = OpenPop(popup);
    return open ? open->GetCloseButton() : nullptr;
}

void BaseGuidePoint::ReportStep(MStatisticsEnum::Fresh completed, MStatisticsEnum::Fresh started) {
    MStatistics::OnMission_Fresh_Complete(completed);
    MStatistics::OnMission_Fresh_Start(started);
}

// An unknown id, or a row without LanIDs, means no speech and no wait.
Routine BaseGuidePoint::IShowCharacterIfNeed(std::string guideID) {
    if (const FreshGuideCfg* config = FindConfig(guideID); config && !config->LanIDs.empty())
        co_await IWaitUntilShowGuideCharacterComplete(config->LanIDs);
}

Routine BaseGuidePoint::IWaitUntilShowGuideCharacterComplete(std::vector<std::string> texts) {
    constexpr float kExitSeconds = 1;
    ShowGuideCharacter(texts, {this, [this] { m_HasSpoken = true; }});
    m_HasSpoken = false;
    co_await WaitUntil([this] { return m_HasSpoken; });
    co_await WaitSeconds(kExitSeconds);
}

void BaseGuidePoint::SetFocusOn(const Ref<Node>& hightLightTarget, Node& handTarget,
                                const std::string& text) {
    SetFocusOn(hightLightTarget, GuideHandTips::MiddleOf(handTarget), text);
    // The overload above puts hand and hint at a fixed spot. These two tie them to the node
    // instead, so they have to come second.
    GuideManager::Instance().GetHandTips()->PointAt(handTarget, 0);
    GuideManager::Instance().GetTextTips()->StayBeside(handTarget, m_TipPlace);
}

void BaseGuidePoint::SetFocusOn(const Ref<Node>& hightLightTarget, Vec2 hintPosition,
                                const std::string& text) {
    SetGuideText(text);
    GuideManager::Instance().GetTextTips()->MoveBeside(hintPosition);
    SetHighlight(hightLightTarget, true);
    ShowHandTipClickLoop(hintPosition);
}

void BaseGuidePoint::SetFocusOff(const Ref<Node>& hightLightTarget) {
    HideGuideText();
    HideHandTipClick();
    SetHighlight(hightLightTarget, false);
}

// Meant for the end of a step, as it drops all the raycasters added by this point and cancels the
// mask's highlights as a whole. Within a script, the overload with a target leaves
// HightLightWhenGuide_ lifted.
void BaseGuidePoint::SetFocusOff() {
    HideGuideText();
    HideHandTipClick();
    CancelHighlights();
}

void BaseGuidePoint::SetHighlight(const Ref<Node>& target, bool isHighlight, bool addOrRmGraRaycast) {
    if (!target)
        return;
    // Lowering mirrors lifting: the added raycaster goes before the mask lets the node down, just
    // as it is added after the mask has raised it.
    if (!isHighlight && addOrRmGraRaycast)
        DropRaycasters(target);
    Mask().SetHighlight(target, isHighlight);
    // The canvas is looked for only once the mask has lifted the node. A node with a raycaster of
    // its own gets no second one and is not listed, so DropRaycasters leaves the node's own alone.
    if (isHighlight && addOrRmGraRaycast && target->Get<Canvas>() && !target->Get<Raycaster>())
        m_VerboseGR.emplace_back(target->Add<Raycaster>());
}

void BaseGuidePoint::CancelHighlights() {
    DropRaycasters();
    Mask().CancelHighlights();
}

// Without a node, every raycaster in the list is removed.
void BaseGuidePoint::DropRaycasters(const Ref<Node>& onlyOf) {
    for (const Ref<Raycaster>& raycaster : m_VerboseGR)
        if (raycaster && (!onlyOf || onlyOf == &raycaster->GetNode()))
            raycaster->RemoveNow();
    // A Ref reads as null once its component is gone, so this clears both the entries removed
    // above and those whose node was destroyed elsewhere.
    std::erase(m_VerboseGR, nullptr);
}

void BaseGuidePoint::ShowHandTipClick(Vec2 position, int loopTimes) {
    GuideManager::Instance().GetHandTips()->ShowHandTipClick(position, loopTimes);
}

void BaseGuidePoint::HideHandTipClick() {
    GuideManager::Instance().GetHandTips()->HideHandTipClick();
}

// An empty id leaves the text tip untouched, so a step without a hint shows just the hand.
void BaseGuidePoint::SetGuideText(const std::string& text) {
    if (!text.empty())
        GuideManager::Instance().GetTextTips()->SetText(ToLanguage(text));
}

void BaseGuidePoint::HideGuideText() {
    GuideManager::Instance().GetTextTips()->HideText();
}

void BaseGuidePoint::ShowGuideCharacter(const std::vector<std::string>& texts, Callback<> onComplete) {
    std::vector<std::string> pages;
    pages.reserve(texts.size());
    for (const std::string& id : texts)
        pages.push_back(ToLanguage(id));
    // Asked once, as the speech begins; a popup that opens later does not change the flag passed
    // on.
    const bool overPopup = IsAnyPopupOpen();
    GuideManager::Instance().GetCharacterTips()->ShowGuide(pages, std::move(onComplete), overPopup);
}

} // namespace quorin
