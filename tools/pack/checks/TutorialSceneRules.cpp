/*
 * Holds built templates to what the tutorials rely on: masks that stop taps, tips that let them
 * through, and targets that can be reached and lifted. CheckTutorialScene runs the rules that one
 * template can answer alone. StreetOverHud and CameraOnHall depend on several templates, so their
 * Look methods store what each one shows and their Compare methods judge it afterwards. Look has
 * to have seen all the templates before Compare is called.
 */
#include "pack/checks/TutorialSceneRules.h"

#include "characters/factories/GoodsFactory.h"
#include "core/base/GameRootManager.h"
#include "core/input/SpriteButton.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Graph.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/controls/Button.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/Image.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "guide/manager/BaseGuidePoint.h"
#include "guide/manager/GuideMask.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "screens/buttons/ScreenButtons.h"
#include "screens/cafe/GameView_Main.h"
#include "screens/hud/FloatPannel.h"
#include "screens/hud/Window_Main.h"
#include "screens/offers/FuncButton_Accel.h"
#include "screens/street/FlyerCounters.h"
#include "screens/street/GameView_Outside.h"
#include "ui/widgets/text/DialogueBox.h"

namespace quorin {
namespace {

using Report = std::function<void(const std::string&)>;

/// Nothing in a tutorial times out, so a tap that went past the mask could leave the player stuck.
void CheckMaskTakesTaps(const Node& root, const Report& report) {
    for (const Ref<BaseGuideMask>& mask : root.GetAllInChildren<BaseGuideMask>(Search::All))
        if (!mask->GetBlockImage()->TakesTaps())
            report(Format("the guide mask's image {} must take taps",
                          mask->GetBlockImage()->GetNode().GetPath()));
}

/// A finished point deactivates its node, which would take anything else on it along.
void CheckPointsStandAlone(const Node& root, const Report& report) {
    for (const Ref<BaseGuidePoint>& point : root.GetAllInChildren<BaseGuidePoint>(Search::All)) {
        const Node& node = point->GetNode();
        // The point is itself one of the components, so a second one is already too many.
        if (node.Components().size() > 1 || !node.GetChildren().empty())
            report(Format("the guide point {} must have its node to itself", node.GetPath()));
    }
}

/// The hand and the text tip lie above the mask, over the very control that the player is to tap.
void CheckTipsLetTapsThrough(const Node& root, const Report& report) {
    // Only a template with a tip on its root is held to this; a tip deeper down does not bring the
    // rule into force.
    if (!root.Get<GuideHandTips>() && !root.Get<GuideTextTips>())
        return;
    for (const Ref<Graphic>& graphic : root.GetAllInChildren<Graphic>(Search::All))
        if (graphic->TakesTaps())
            report(Format("{} lies over the target of a tutorial and must not take taps",
                          graphic->GetNode().GetPath()));
    // A hit box is a breach by being there, while a graphic is one only if it takes taps.
    for (const Ref<HitBox>& box : root.GetAllInChildren<HitBox>(Search::All))
        report(
            Format("{} lies over the target of a tutorial and must not take taps", box->GetNode().GetPath()));
}

// Only the last key counts, since that is the state the clip leaves behind: keys 1, 0 take the
// node away, but 1, 0, 1 bring it back. The track has to name this very node, so one that switches
// off a parent is not recognised. Each matching track needs at least one key.
bool TakesAwayNode(const Clip& clip, const std::string& node) {
    return std::ranges::any_of(clip.tracks, [&](const ClipTrack& track) {
        return track.node == node && track.property == AnimatedProperty::Active &&
               track.keys.back().value == 0;
    });
}

/// The guide leaves by her "Exit" clip. The area that turned her pages would otherwise stay and swallow
/// the tap that the tutorial asks for next.
void CheckGuideLeavesTheWayFree(const Node& root, const Report& report) {
    const Ref<AnimCharacterTips> guide = root.Get<AnimCharacterTips>();
    // Unset fields have been reported by the template check.
    if (!guide || !guide->GetStageAnimator() || !guide->GetDialogueBox() ||
        !guide->GetDialogueBox()->GetClickTrigger())
        return;
    // The clip's tracks are matched against this plain name, so renaming the node means renaming
    // it in the clip too.
    const std::string tapArea = guide->GetDialogueBox()->GetClickTrigger()->GetNode().GetName();
    const auto graph =
        App::Get<AnimationLibrary>().GetGraph(Value(guide->GetStageAnimator()->GetGraph().name));
    // One "Exit" state that takes the area away is enough, whichever layer holds it. A graph with
    // no such state, or one without a clip, ends in the report below.
    for (const GraphLayer& layer : graph->layers)
        for (const GraphState& state : layer.states)
            if (state.name == "Exit" && state.clip && TakesAwayNode(*state.clip, tapArea))
                return;
    report(Format("the \"Exit\" state of the graph {} must deactivate {}, which turns the guide's pages",
                  guide->GetStageAnimator()->GetGraph().name, tapArea));
}

/// Tutorials point at these buttons while the fold-out panel is closed.
template <class Button>
void CheckOutsideFoldOut(const Node& root, const Report& report) {
    // GetNode's type depends on the template parameter, so `template` is needed for the compiler
    // to read GetInParents<...> as a template call and not as a comparison.
    for (const Ref<Button>& button : root.GetAllInChildren<Button>(Search::All))
        if (button->GetNode().template GetInParents<FloatPannel>())
            report(Format("{} must stay outside the fold-out panel, where tutorials can reach it",
                          button->GetNode().GetPath()));
}

/// The tutorials lift a PC group or a drop above the mask by a sorting group on its own node. Of nested
/// groups the outermost decides, so one on `lowest` or above it would leave the lifted thing under the mask.
void CheckNothingSortsAround(const Node& lowest, const std::string& what, const Report& report) {
    // The walk includes `lowest` and goes up to the node that has no parent. Disabled groups are
    // passed over, and each enabled one gets its own report.
    for (const Node* node = &lowest; node; node = node->GetParent().Get())
        if (const Ref<SortingGroup> group = node->Get<SortingGroup>(); group && group->IsEnabled())
            report(Format(
                "the sorting group of {} lies above {}, which the tutorials could not lift over the mask",
                node->GetPath(), what));
}

void CheckPCGroupsAndDropsLiftable(const Node& root, const Report& report) {
    // Starts at the parent, since a sorting group on the PC group's own node is what lifts it and
    // is no breach. A PC group at the very top has nothing around it to check.
    for (const Ref<Hall_PCGroup>& group : root.GetAllInChildren<Hall_PCGroup>(Search::All))
        if (const Ref<Node> above = group->GetNode().GetParent())
            CheckNothingSortsAround(*above, Format("the PC group {}", group->GetNode().GetPath()), report);
    if (!root.Get<GameView_Main>())
        return;
    // Here the walk starts at the node itself: the drops are lifted one by one below it, so a
    // group on it would already enclose them. A main view without the node is a breach as well.
    if (const Ref<Node> drops = root.Find(GoodsFactory::kDropsNode))
        CheckNothingSortsAround(*drops, "the drops", report);
    else
        report(Format("the main view needs a child {} for the drops", GoodsFactory::kDropsNode));
}

std::string Describe(const InputObjectDeepInfo& place) {
    return Format("order {} of layer {}", place.orderInLayer, place.layer);
}

} // namespace

// The HUD and the street may come in either order. What is stored for a passer-by carries the
// street's `report`, so a breach is reported at the street's place, not at the passer-by's.
void StreetOverHud::Look(Node& root, Report report) {
    if (const Ref<Window_Main> hud = root.Get<Window_Main>())
        m_Mask = GetUIDeepInfo(hud->GetUIMask());
    const Ref<GameView_Outside> street = root.Get<GameView_Outside>();
    if (!street)
        return;
    // Built the way the street builds one, under its own parent, with no lifecycle call.
    const Template* passerBy = App::Get<Assets>().FindTemplate(street->GetPasserByTemplate().name);
    if (!passerBy)
        return; // Reported by the template check.
    Node& parent = street->GetPassersByParent();
    // The asset check does nothing and the returned errors are dropped, because this build serves
    // only to measure. The passer-by is a template too and has its faults reported when its own
    // turn comes.
    passerBy->Check(
        [](AssetKind, const Value&) {},
        [&](Node& built) {
            built.SetParent(parent);
            // Path and place are read while the passer-by hangs under the street, so that both
            // reflect where it will stand in the game.
            for (const Ref<SpriteButton>& button : built.GetAllInChildren<SpriteButton>(Search::All))
                m_PassersBy.push_back({button->GetNode().GetPath(), button->GetDeepInfo(), report});
            // Takes the passer-by out of the street's tree again before this build ends, as the
            // street is still being checked and should not keep it as a child.
            built.SetParent({});
        });
}

// Without a mask there is nothing to compare with, as when no HUD was among the checked templates.
// Each button of the passer-by that takes its taps too low gets a report.
void StreetOverHud::Compare() const {
    if (!m_Mask)
        return;
    for (const PasserBy& passerBy : m_PassersBy)
        if (!InputObjectDeepInfo::IsBigger(passerBy.place, *m_Mask))
            passerBy.report(
                Format("the passer-by's {} takes taps at {}, not above the HUD's block mask at {}",
                       passerBy.path, Describe(passerBy.place), Describe(*m_Mask)));
}

// Each fact is kept on its own, so the templates may come in any order. If several show the same
// thing, the last one seen stands.
void CameraOnHall::Look(Node& root, Report report) {
    for (const Ref<Camera>& camera : root.GetAllInChildren<Camera>(Search::All))
        if (camera->GetNode().GetTag() == "MainCamera")
            m_Camera = Vec2(camera->GetNode().GetPosition());
    if (const Ref<GameRootManager> world = root.Get<GameRootManager>())
        m_ViewParent = Vec2(world->GetGameViewParent().GetPosition());
    if (const Ref<GameView_Main> cafe = root.Get<GameView_Main>(); cafe && cafe->HallScene_) {
        // The position and the report are set together, so Compare may call m_Report whenever
        // m_Hall has a value. A breach is thus reported at the cafe's place.
        m_Hall = Vec2(cafe->HallScene_->GetNode().GetPosition());
        m_Report = std::move(report);
    }
}

void CameraOnHall::Compare() const {
    constexpr float kNear = 0.01f;
    // Says nothing unless both the camera and the hall were seen. The view parent is optional and
    // counts as (0, 0) when no world root was seen.
    if (!m_Camera || !m_Hall)
        return;
    // The hall's position was read in the cafe's own template, so the parent it hangs under in the
    // game is added. With the parent at (10, 0) and the hall at (0, 5) the camera must be at (10,
    // 5); at (10, 5.02) it is 0.02 away, over the tolerance, and gets reported.
    const Vec2 hall = m_ViewParent + *m_Hall;
    if (glm::distance(*m_Camera, hall) > kNear)
        m_Report(Format("the main camera starts at ({}, {}), away from the hall at ({}, {}), which no area's "
                        "focus brings it to during the first tutorial",
                        m_Camera->x, m_Camera->y, hall.x, hall.y));
}

// The rules do not depend on each other; their order only sets the order of the reports. Another
// button that tutorials point at needs its own CheckOutsideFoldOut line.
void CheckTutorialScene(const Node& root, const Report& report) {
    CheckPointsStandAlone(root, report);
    CheckMaskTakesTaps(root, report);
    CheckPCGroupsAndDropsLiftable(root, report);
    CheckTipsLetTapsThrough(root, report);
    CheckGuideLeavesTheWayFree(root, report);
    CheckOutsideFoldOut<FuncButton_Menu>(root, report);
    CheckOutsideFoldOut<FuncButton_Accel>(root, report);
    CheckOutsideFoldOut<FuncButton_Outside>(root, report);
    CheckOutsideFoldOut<FuncButton_Mission>(root, report);
}

} // namespace quorin
