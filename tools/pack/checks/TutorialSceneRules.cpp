#include "pack/checks/TutorialSceneRules.h"

#include "engine/base/Format.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/HitBox.h"
#include "engine/scene/Node.h"
#include "guide/manager/BaseGuidePoint.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "screens/buttons/ScreenButtons.h"
#include "screens/hud/FloatPannel.h"
#include "screens/offers/FuncButton_Accel.h"
#include "screens/street/FlyerCounters.h"

namespace quorin {
namespace {

using Report = std::function<void(const std::string&)>;

/// A finished point deactivates its node, which would take anything else on it along.
void CheckPointsStandAlone(const Node& root, const Report& report) {
    for (const Ref<BaseGuidePoint>& point : root.GetAllInChildren<BaseGuidePoint>(Search::All)) {
        const Node& node = point->GetNode();
        if (node.Components().size() > 1 || !node.GetChildren().empty())
            report(Format("the guide point {} must have its node to itself", node.GetPath()));
    }
}

/// The hand and the text tip lie above the mask, over the very control that the player is to tap.
void CheckTipsLetTapsThrough(const Node& root, const Report& report) {
    if (!root.Get<GuideHandTips>() && !root.Get<GuideTextTips>())
        return;
    for (const Ref<Graphic>& graphic : root.GetAllInChildren<Graphic>(Search::All))
        if (graphic->TakesTaps())
            report(Format("{} lies over the target of a tutorial and must not take taps",
                          graphic->GetNode().GetPath()));
    for (const Ref<HitBox>& box : root.GetAllInChildren<HitBox>(Search::All))
        report(
            Format("{} lies over the target of a tutorial and must not take taps", box->GetNode().GetPath()));
}

/// Tutorials point at these buttons while the fold-out panel is closed.
template <class Button>
void CheckOutsideFoldOut(const Node& root, const Report& report) {
    for (const Ref<Button>& button : root.GetAllInChildren<Button>(Search::All))
        if (button->GetNode().template GetInParents<FloatPannel>())
            report(Format("{} must stay outside the fold-out panel, where tutorials can reach it",
                          button->GetNode().GetPath()));
}

} // namespace

void CheckTutorialScene(const Node& root, const Report& report) {
    CheckPointsStandAlone(root, report);
    CheckTipsLetTapsThrough(root, report);
    CheckOutsideFoldOut<FuncButton_Menu>(root, report);
    CheckOutsideFoldOut<FuncButton_Accel>(root, report);
    CheckOutsideFoldOut<FuncButton_Outside>(root, report);
    CheckOutsideFoldOut<FuncButton_Mission>(root, report);
}

} // namespace quorin
