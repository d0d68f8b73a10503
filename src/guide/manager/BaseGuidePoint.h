#pragma once

#include "engine/controls/Action.h"
#include "engine/scene/Node.h"
#include "guide/GuideGroupType.h"
#include "guide/tips/GuideTextTips.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "ui/root/ScreenNames.h"

#include <string>
#include <vector>

namespace quorin {

class BaseGuideMask;
class PopBase;
class Raycaster;
class SpriteButton;
class Toggle;
class UIButton;
struct FreshGuideCfg;

/// One step of a tutorial, on an empty node of its own: the node is deactivated once the step is done.
/// A scripted tutorial overrides `OnStartGuide_Loop`, puts its script together from the routines here, and
/// ends it with `SetNext`. Their `configID` names a row of FreshGuideCfgs, which holds speech and hints.
class BaseGuidePoint : public Component {
public:
    /// In the order in which they became active.
    static std::vector<Ref<BaseGuidePoint>> FindEnabledGuideGroup(GuideGroupType guideType);
    static const FreshGuideCfg* FindConfig(const std::string& id);

    GuideGroupType GetGuideGroupType() const { return m_GuideGroupType; }
    int GetOrder() const { return m_Order; }

    // Called by the manager.
    virtual void OnStartGuide();
    virtual void OnLeaveForNextGuide();

    /// Finishes the step of whichever point is running.
    void SetNext();

protected:
    virtual Routine OnStartGuide_Loop();

    // An override of either calls it. Deactivation drops the listeners that the point owns.
    void OnEnable() override;
    void OnDisable() override;

    /// Lets the guide speak, and then points at the control until it is used. A missing control is logged and
    /// its step skipped.
    Routine IWaitUntilClickButton(Ref<UIButton> button, std::string configID, int hintConfigIndex = 0,
                                  bool showCharacter = true, bool completeIfInvisible = false);
    Routine IWaitUntilClickButton(Ref<SpriteButton> button, std::string configID, int hintConfigIndex = 0,
                                  bool showCharacter = true);
    Routine IWaitUntilClickToggle(Ref<Toggle> toggle, std::string configID, int hintConfigIndex = 0,
                                  bool showCharacter = true);
    /// Only the pointing, with a hint that is an id or a finished text.
    Routine IWaitUntilClickTarget(Ref<UIButton> button, std::string hint, bool completeIfInvisible = false);
    /// Lifts the node, lets the guide explain it, and waits for a tap anywhere.
    Routine IWaitUntilMakeSure(Ref<Node> node, std::string guideID);
    Routine IShowCharacterIfNeed(std::string guideID);
    Routine IWaitUntilShowGuideCharacterComplete(std::vector<std::string> texts);

    /// Waits a moment for a popup that was asked for. Any ahead of it is closed: under the mask nobody could.
    static Routine IMakeWayFor(PopName popup);
    /// Empty unless that popup is open: one that was closed, or never came up, keeps its buttons out of
    /// reach, and a step that waited on them would hold the player under the mask for good.
    static Ref<PopBase> OpenPop(PopName popup);
    static Ref<UIButton> CloseButtonOf(PopName popup);
    static void ReportStep(MStatisticsEnum::Fresh completed, MStatisticsEnum::Fresh started);

    /// Lifts the target and shows the hint, with the hand on `handTarget` wherever that moves.
    void SetFocusOn(const Ref<Node>& hightLightTarget, Node& handTarget, const std::string& text);
    void SetFocusOn(const Ref<Node>& hightLightTarget, Vec2 hintPosition, const std::string& text);
    void SetFocusOff(const Ref<Node>& hightLightTarget);
    void SetFocusOff();
    /// Where the hints of the steps that follow stand beside their controls.
    void SetTipPlace(TipPlace place) { m_TipPlace = place; }

    /// A lifted control takes taps only with `addOrRmGraRaycast`.
    void SetHighlight(const Ref<Node>& target, bool isHighlight, bool addOrRmGraRaycast = true);
    void CancelHighlights();
    void ShowHandTipClick(Vec2 position, int loopTimes);
    void ShowHandTipClickLoop(Vec2 position) { ShowHandTipClick(position, 0); }
    void HideHandTipClick();
    /// These two take text ids.
    void SetGuideText(const std::string& text);
    void ShowGuideCharacter(const std::vector<std::string>& texts, Callback<> onComplete);
    void HideGuideText();

    static BaseGuideMask& Mask();
    /// These two are empty if the row has no such entry.
    static std::string HintOf(const std::string& configID, int index = 0);
    static std::string ValueOf(const std::string& configID, int index = 0);

    /// Lifted for as long as the point runs.
    std::vector<Ref<Node>> HightLightWhenGuide_;

private:
    FIELDS(m_GuideGroupType, m_Order, HightLightWhenGuide_, onStartGuide, onLeaveForNextGuide)

    Routine RunScript();
    std::string ScriptName() const;
    Routine Introduce(std::string configID, bool showCharacter);
    /// The same, with the control lifted out of the mask's shade while she speaks.
    Routine IntroduceControl(Ref<Node> control, std::string configID, bool showCharacter);
    void DropRaycasters(const Ref<Node>& onlyOf = {});

    GuideGroupType m_GuideGroupType = GuideGroupType::Null;
    int m_Order = 0;
    std::vector<Action> onStartGuide;
    std::vector<Action> onLeaveForNextGuide;
    std::vector<Ref<Raycaster>> m_VerboseGR;
    bool m_HasSpoken = false;
    TipPlace m_TipPlace = TipPlace::Usual;
};

} // namespace quorin
