/*
 * Checks that the animation graphs used by a duel's components raise the events those components
 * wait for. Each component states its need as an animator, an event and some state names;
 * CheckDuelScene collects the needs from a built template and CheckNeed looks them up in the
 * graph.
 */
#include "pack/checks/DuelSceneRules.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"

#include <algorithm>

namespace quorin {

namespace {

// Each wanted state is judged by itself and gets its own report. A state that the graph lacks, or
// one without a clip, counts as not raising the event.
void CheckNeed(const PKClipNeed& need, const std::string& owner,
               const std::function<void(const std::string&)>& report) {
    // An unset animator has been reported by the template check.
    if (!need.animator || need.animator->GetGraph().name.empty())
        return;
    const auto graph = App::Get<AnimationLibrary>().GetGraph(Value(need.animator->GetGraph().name));
    for (const std::string& wanted : need.states) {
        bool raises = false;
        // One state of that name with a fitting clip is enough, on whichever layer it is. A cue
        // that sets a parameter does not count, even if its name equals the event's.
        for (const GraphLayer& layer : graph->layers)
            for (const GraphState& state : layer.states)
                if (state.name == wanted && state.clip)
                    raises = raises || std::ranges::any_of(state.clip->cues, [&](const ClipCue& cue) {
                                 return cue.kind != ClipCue::Kind::SetParameter && cue.name == need.event;
                             });
        if (!raises)
            report(
                Format("the state {} of the graph {} of {} must raise the event {}, which the duel waits for",
                       wanted, need.animator->GetGraph().name, owner, need.event));
    }
}

} // namespace

// A new component that waits for a clip's event needs a loop of its own here.
void CheckDuelScene(const Node& root, const std::function<void(const std::string&)>& report) {
    for (const Ref<PKRoundResultAnim>& result : root.GetAllInChildren<PKRoundResultAnim>(Search::All))
        CheckNeed(result->Need(), result->GetNode().GetPath(), report);
    for (const Ref<PKNextRoundAnim>& title : root.GetAllInChildren<PKNextRoundAnim>(Search::All))
        CheckNeed(title->Need(), title->GetNode().GetPath(), report);
    for (const Ref<PKDebrisAwardChose>& cards : root.GetAllInChildren<PKDebrisAwardChose>(Search::All))
        CheckNeed(cards->Need(), cards->GetNode().GetPath(), report);
}

} // namespace quorin
