#pragma once

#include <map>

#include "engine/animation/LayerPlayhead.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Node.h"

namespace quorin {

class Animator;
class StateScript;

/// The inside of an `Animator`: one run of one graph.
class GraphPlayer final : public std::enable_shared_from_this<GraphPlayer>, public PoseDebtor {
public:
    struct StatePlace {
        size_t layer;
        size_t state;
    };

    GraphPlayer(Animator& animator, std::shared_ptr<const Graph> graph);
    GraphPlayer(const GraphPlayer&) = delete;
    GraphPlayer& operator=(const GraphPlayer&) = delete;
    ~GraphPlayer();

    const Graph& GetGraph() const { return *m_Graph; }
    /// A negative layer means the first that has the state.
    std::optional<StatePlace> FindState(std::string_view name, int layer) const;
    const LayerPlayhead* GetLayer(int layer) const;
    /// Warns of an unknown name.
    float* FindParameter(std::string_view name);
    std::vector<StateScript*> GetScripts() const;

    /// Only takes note; scripts and pose follow in the next step.
    void Enter(StatePlace place, float progress);
    void Rewind();
    void ReplaceClip(std::string_view original, const Clip* replacement);
    /// Puts the nodes back as they were and cuts a running step short.
    void Retire();

    /// `isPosed` false leaves the nodes' poses for `PoseOwed` or the next posed step: clocks, events,
    /// parameters, scripts and transitions go on as ever. With `owesOnRead` the nodes are marked, and strike
    /// the pose themselves as soon as anyone reads or changes what it sets.
    void Step(float seconds, bool isPosed = true, bool owesOnRead = false);
    /// Strikes the poses that unposed steps left out.
    void PoseOwed();
    void SettlePoses() override { PoseOwed(); }

private:
    using Scripts = std::vector<std::shared_ptr<StateScript>>;

    struct Layer {
        const GraphLayer* definition;
        LayerPlayhead head;
        std::vector<Scripts> scriptsByState = {};
        size_t state = 0;
        /// The state whose scripts have heard of their entry, and not yet of their exit.
        std::optional<size_t> scriptedState = {};
        bool isEntryPending = true;
        /// The progress that the last unposed step left unshown.
        std::optional<float> owedProgress = {};
        /// Whether the nodes of the layer's strands are marked as owed to this player.
        bool hasDebts = false;
    };

    void StepLayer(size_t index, float seconds);
    void BeginState(size_t index);
    void Show(size_t index, float seconds);
    void PoseOwed(Layer& layer, size_t index);
    void RunCue(const ClipCue& cue);
    void RunScripts(const Layer& layer, size_t state, void (StateScript::*hook)(Animator&));
    const GraphTransition* ChooseTransition(const Layer& layer) const;
    bool Holds(const GraphCondition& condition, const Layer& layer) const;
    bool UsesTrigger(const GraphCondition& condition) const;
    /// Game code that runs during a step may destroy, deactivate or re-equip the animator.
    bool IsRunning() const;

    Ref<Animator> m_Animator;
    std::shared_ptr<const Graph> m_Graph;
    std::vector<Layer> m_Layers;
    std::vector<float> m_Parameters;
    std::map<std::string, const Clip*, std::less<>> m_Replacements;
    Pose m_Pose;
    bool m_IsPosing = true;
    bool m_IsOwingOnRead = false;
};

} // namespace quorin
