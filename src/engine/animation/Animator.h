#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateScript.h"
#include "engine/base/AssetName.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace quorin {

class GraphPlayer;

/// Plays a graph of states on its node and the nodes below; docs/ANIMATION.md tells how graphs and clips are
/// written.
///
/// No call here runs a script, raises an event or moves a node: all that happens in the frame's animation
/// phase. Calls work on an inactive animator too. Deactivating it rewinds it.
class Animator : public Component {
public:
    /// Stands for the first layer that has the state.
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    const GraphName& GetGraph() const { return m_Graph; }
    void SetGraph(GraphName graph);

    /// Switches to the state, unless it is still playing anyway. An empty name does nothing; an unknown one
    /// is an error.
    void Play(std::string_view state, int layer = kAnyLayer);
    /// Switches to the state at a point of its clip, from 0 to 1. With speed 0 this scrubs.
    void Play(std::string_view state, int layer, float progress);
    void PlayFromStart(std::string_view state) { Play(state, kAnyLayer, 0); }
    /// Back to the start states, with all parameters cleared.
    void Rewind();

    bool HasState(std::string_view state, int layer = kAnyLayer);
    /// `kAnyLayer` if there is none of that name.
    int GetLayerIndex(std::string_view name);
    /// Empty without a graph.
    std::string_view GetStateName(int layer = 0);
    /// One pass of the current state's clip, at the state's own speed.
    float GetStateSeconds(int layer = 0);
    float GetStateProgress(int layer = 0);
    /// Whether the current state's clip has reached its end, or a looping one has gone round once.
    bool HasStateEnded(int layer = 0);
    /// The length of the graph's clip of that name.
    std::optional<float> FindClipSeconds(std::string_view clip);
    /// Makes this animator alone play `replacement` wherever its graph has `original`. Empty takes that back.
    void ReplaceClip(std::string_view original, const ClipName& replacement);

    // A name that the graph does not declare is logged as a warning and reads as zero.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name);
    float GetFloat(std::string_view name);

    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    /// This animator's first script of class T, on whichever state.
    template <std::derived_from<StateScript> T>
    Ref<T> GetScript() {
        for (StateScript* script : GetScripts())
            if (auto found = Ref<T>::Cast(script))
                return found;
        return {};
    }

    /// What the graph's clips key but the nodes lack, as "clip: node". The build checks every template with
    /// it.
    std::vector<std::string> ListMissingTargets();

    /// The named events of the clips: name and argument.
    Signal<const std::string&, const std::string&> EventRaised;

    /// The frame's animation phase: steps every active animator.
    static void UpdateAll(float seconds);
    /// Whether the frames that follow are drawn. Those that are not still advance every clip and raise its
    /// events, set its parameters, run the scripts and take the transitions when due, but leave the poses
    /// of the nodes (all but `active` and `blocksTaps`, which the game acts on) to the next drawn frame.
    static void SetPosesDrawn(bool isDrawn);
    /// Strikes every pose that frames not drawn left out, as if each had been drawn.
    static void PoseAll();
    /// While set, no frame strikes its poses: each node that a pose would set is marked, and the pose is
    /// struck when the game first reads or changes a part of the node that clips key (its placement, or
    /// that of a node above it; its colour, alpha, sprite or fill), or before a picture. What the game
    /// sees is what posing every frame shows. For a game that is not looked at, such as a headless run.
    static void SetPosesStruckWhenRead(bool isStruckWhenRead);

private:
    FIELDS(m_Graph, m_Speed)

    void OnEnable() override;
    void OnDisable() override;

    GraphPlayer& Player();
    std::vector<StateScript*> GetScripts();

    GraphName m_Graph;
    float m_Speed = 1;
    /// Shared, so that it outlives a step in which a script swaps the graph.
    std::shared_ptr<GraphPlayer> m_Player;
    bool m_IsListed = false;
};

} // namespace quorin
