/*
 * Plays a graph by keeping a playhead per layer and moving the layers on in order at each step. A
 * layer either begins a state entered earlier or advances its clock, then sets or postpones its
 * pose, hands out the cues that have come due, runs its update scripts and takes at most one
 * transition. Cues and scripts call game code that can enter another state or stop the animator,
 * so the pending-entry flag and `IsRunning` are checked again after such calls. Entering a state
 * merely records it; `BeginState` does the work. Poses left out by unposed steps are remembered
 * per layer until `PoseOwed` strikes them.
 */
#include "engine/animation/GraphPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace quorin {

GraphPlayer::GraphPlayer(Animator& animator, std::shared_ptr<const Graph> graph)
    : m_Animator(animator),
      m_Graph(std::move(graph)),
      m_Parameters(m_Graph->parameters.size()),
      m_Pose(animator.GetNode(), m_Graph->layers.size()) {
    for (const GraphLayer& definition : m_Graph->layers) {
        // The head built from the first state is a placeholder until `Rewind` enters the start
        // state, so a layer needs at least one state, which the graph reader enforces. Layers
        // point into the graph, and `m_Graph` keeps it alive.
        Layer& layer = m_Layers.emplace_back(Layer{&definition, {definition.states.front(), nullptr, 0}});
        for (const GraphState& state : definition.states) {
            Scripts& scripts = layer.scriptsByState.emplace_back();
            for (const GraphScript& script : state.scripts)
                scripts.push_back(StateScript::Create(script.name, script.fields));
        }
    }
    Rewind();
}

GraphPlayer::~GraphPlayer() {
    m_Pose.Forgive(*this);
}

// `std::cmp_equal` compares by value across signedness, so a layer number past the end matches
// nothing and yields no place.
std::optional<GraphPlayer::StatePlace> GraphPlayer::FindState(std::string_view name, int layer) const {
    for (size_t i = 0; i < m_Layers.size(); ++i)
        if (layer < 0 || std::cmp_equal(layer, i))
            if (const auto state = IndexOfNamed(m_Graph->layers[i].states, name))
                return StatePlace{i, *state};
    return std::nullopt;
}

const LayerPlayhead* GraphPlayer::GetLayer(int layer) const {
    // A negative number turns into a huge one here, so the single bound check below rejects it as
    // well.
    const auto index = static_cast<size_t>(layer);
    return index < m_Layers.size() ? &m_Layers[index].head : nullptr;
}

// The pointer stays good for the player's lifetime, because `m_Parameters` gets its size in the
// constructor and is not resized later.
float* GraphPlayer::FindParameter(std::string_view name) {
    if (const auto index = IndexOfNamed(m_Graph->parameters, name))
        return &m_Parameters[*index];
    LogWarning("Graph \"{}\" has no parameter \"{}\"", m_Animator->GetGraph().name, name);
    return nullptr;
}

std::vector<StateScript*> GraphPlayer::GetScripts() const {
    std::vector<StateScript*> all;
    for (const Layer& layer : m_Layers)
        for (const Scripts& scripts : layer.scriptsByState)
            for (const auto& script : scripts)
                all.push_back(script.get());
    return all;
}

// `scriptedState` is left alone, so `BeginState` still knows whose scripts must hear of the exit.
// Of several entries before a step, the last one wins and the scripts of the others hear nothing.
// A null replacement counts as none.
void GraphPlayer::Enter(StatePlace place, float progress) {
    Layer& layer = m_Layers[place.layer];
    const GraphState& state = layer.definition->states[place.state];
    const auto replaced = state.clip ? m_Replacements.find(state.clip->name) : m_Replacements.end();
    const bool isReplaced = replaced != m_Replacements.end() && replaced->second;
    layer.head = LayerPlayhead(state, isReplaced ? replaced->second : state.clip.get(), progress);
    layer.state = place.state;
    layer.isEntryPending = true;
}

// Forgetting `scriptedState` means that the next `BeginState` runs no exit scripts and does not
// blend.
void GraphPlayer::Rewind() {
    std::ranges::fill(m_Parameters, 0);
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        m_Layers[i].scriptedState.reset();
        Enter({i, m_Layers[i].definition->start}, 0);
    }
}

// The match is on the name of the state's own clip, not of what replaces it, so a later call can
// swap again or, with null, return to the original. Affected layers enter their state anew at the
// same progress, and its scripts hear an exit and an entry.
void GraphPlayer::ReplaceClip(std::string_view original, const Clip* replacement) {
    m_Replacements[std::string(original)] = replacement;
    for (size_t i = 0; i < m_Layers.size(); ++i)
        if (const auto& clip = m_Layers[i].head.GetState().clip; clip && clip->name == original)
            Enter({i, m_Layers[i].state}, m_Layers[i].head.GetProgress());
}

// The animator is let go first, which makes `IsRunning` false for a step still under way. The
// marks go before the nodes are restored, since setting a marked node would strike the owed pose.
void GraphPlayer::Retire() {
    m_Animator.Reset();
    m_Pose.Forgive(*this);
    m_Pose.RestoreAll();
}

bool GraphPlayer::IsRunning() const {
    return m_Animator && m_Animator->IsActiveAndEnabled();
}

void GraphPlayer::Step(float seconds, bool isPosed, bool owesOnRead) {
    // Both flags describe the running step and return to their defaults after it.
    m_IsPosing = isPosed;
    m_IsOwingOnRead = owesOnRead && !isPosed;
    for (size_t i = 0; i < m_Layers.size() && IsRunning(); ++i)
        StepLayer(i, seconds);
    m_IsPosing = true;
    m_IsOwingOnRead = false;
}

void GraphPlayer::PoseOwed() {
    // The marks go first: striking the pose sets the very nodes that ask for it.
    m_Pose.Forgive(*this);
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        // With the flag cleared, the next unposed step that owes on read marks the nodes again.
        m_Layers[i].hasDebts = false;
        PoseOwed(m_Layers[i], i);
    }
}

void GraphPlayer::PoseOwed(Layer& layer, size_t index) {
    // The progress is taken out before it is shown, so a second call finds nothing owed. The
    // elapsed time is 0 because `Pass` has already moved the blend clock.
    if (const auto progress = std::exchange(layer.owedProgress, std::nullopt))
        m_Pose.Show(index, *progress, 0);
}

void GraphPlayer::StepLayer(size_t index, float seconds) {
    Layer& layer = m_Layers[index];
    // A state entered since the last step starts at its given progress, and this step's time is
    // not added to it.
    if (layer.isEntryPending) {
        BeginState(index);
    } else {
        layer.head.Advance(seconds);
        Show(index, seconds);
        if (!layer.isEntryPending)
            RunScripts(layer, layer.state, &StateScript::OnUpdate);
    }
    if (layer.isEntryPending || !IsRunning())
        return;
    // The new state begins within the same step, but its own transitions wait for the next one.
    // Triggers are put back just for the transition taken; others stay set.
    if (const GraphTransition* transition = ChooseTransition(layer)) {
        for (const GraphCondition& condition : transition->conditions)
            if (UsesTrigger(condition))
                m_Parameters[condition.parameter] = 0;
        Enter({index, transition->target}, 0);
        BeginState(index);
    }
}

void GraphPlayer::BeginState(size_t index) {
    Layer& layer = m_Layers[index];
    // Scripts below may enter yet another state and change `layer.state`. This copy ensures that
    // the state being begun still gets its entry, to match the exit it will hear of later. The
    // pending flag is cleared before they run for the same reason: an entry they ask for must
    // survive until the next step.
    const size_t state = layer.state;
    const std::optional<size_t> left = std::exchange(layer.scriptedState, state);
    layer.isEntryPending = false;

    // There is nothing to blend from at the start, and blending a state into itself would blur scrubbing.
    const float blendSeconds = layer.head.GetState().blendSeconds.value_or(layer.definition->blendSeconds);
    // Later states without a clip skip this, which leaves the strands and any owed progress of the
    // state before in place.
    if (!left || layer.head.GetClip()) {
        // This layer's own debt goes to `Begin`, which works out the blend's starting values from
        // it without setting them on the nodes.
        const std::optional<float> unshown = std::exchange(layer.owedProgress, std::nullopt);
        // A blend starts from what the other layers show, so what they owe is struck first; the strands of
        // the new clip are marked at its first unposed step.
        if (m_IsOwingOnRead)
            PoseOwed();
        layer.hasDebts = false;
        m_Pose.Begin(index, layer.head.GetClip(), left && left != state ? blendSeconds : 0, unshown);
    }

    if (left)
        RunScripts(layer, *left, &StateScript::OnExit);
    RunScripts(layer, state, &StateScript::OnEnter);
    Show(index, 0);
}

void GraphPlayer::Show(size_t index, float seconds) {
    Layer& layer = m_Layers[index];
    // Evaluated afresh before each cue, so a cue that changes the state or stops the animator
    // keeps the rest of the old clip's cues from running.
    const auto isUndisturbed = [&] { return !layer.isEntryPending && IsRunning(); };
    if (isUndisturbed() && layer.head.GetClip()) {
        if (m_IsPosing) {
            layer.owedProgress.reset();
            m_Pose.Show(index, layer.head.GetProgress(), seconds);
        } else {
            // Noted before `Pass`, which may itself cause the pose to be struck and must then find
            // the current progress. That also clears `hasDebts`, so marking comes last.
            layer.owedProgress = layer.head.GetProgress();
            m_Pose.Pass(index, layer.head.GetProgress(), seconds, m_IsOwingOnRead);
            if (m_IsOwingOnRead && !std::exchange(layer.hasDebts, true))
                m_Pose.Owe(index, *this);
        }
    }
    while (const ClipCue* cue = isUndisturbed() ? layer.head.TakeDueCue() : nullptr)
        RunCue(*cue);
}

void GraphPlayer::RunCue(const ClipCue& cue) {
    switch (cue.kind) {
    case ClipCue::Kind::Event:
        m_Animator->EventRaised(cue.name, cue.argument);
        break;
    case ClipCue::Kind::SetParameter:
        m_Animator->SetFloat(cue.name, cue.value);
        break;
    case ClipCue::Kind::Action:
        // The action is looked up on the animator's node each time the cue runs; an empty result
        // is logged and playback goes on.
        if (const Callback<> action = ComponentRegistry::FindAction(cue.name)(m_Animator->GetNode()))
            Guarded(cue.name, action);
        else
            LogError("{}: nothing here answers to \"{}\"", m_Animator->GetNode().GetPath(), cue.name);
        break;
    }
}

// An earlier script in the list may have stopped the animator, hence the check before each one.
void GraphPlayer::RunScripts(const Layer& layer, size_t state, void (StateScript::*hook)(Animator&)) {
    for (const auto& script : layer.scriptsByState[state])
        if (IsRunning())
            Guarded("a state script", [&] { (*script.*hook)(*m_Animator); });
}

const GraphTransition* GraphPlayer::ChooseTransition(const Layer& layer) const {
    const auto isOpen = [&](const GraphTransition& transition) {
        return std::ranges::all_of(transition.conditions,
                                   [&](const auto& condition) { return Holds(condition, layer); });
    };
    // The first open transition here decides alone. If it leads to the current state without a
    // trigger, the result is null and the state's own transitions are not tried, even if one is
    // open.
    for (const GraphTransition& transition : layer.definition->fromAnyState) {
        if (!isOpen(transition))
            continue;
        // A condition that stays true holds the layer in its target; only a trigger starts that state over.
        const bool isTriggered = std::ranges::any_of(
            transition.conditions, [&](const auto& condition) { return UsesTrigger(condition); });
        return transition.target != layer.state || isTriggered ? &transition : nullptr;
    }
    const std::vector<GraphTransition>& own = layer.head.GetState().transitions;
    const auto open = std::ranges::find_if(own, isOpen);
    return open == own.end() ? nullptr : &*open;
}

bool GraphPlayer::Holds(const GraphCondition& condition, const Layer& layer) const {
    const auto value = [&] { return m_Parameters[condition.parameter]; };
    switch (condition.test) {
    case GraphCondition::Test::ClipEnded:
        // Once a looping clip has completed a pass this stays true until the state is entered
        // again, not just at the moment of wrapping.
        return layer.head.HasEnded();
    case GraphCondition::Test::Equal:
        return value() == condition.operand;
    case GraphCondition::Test::NotEqual:
        return value() != condition.operand;
    case GraphCondition::Test::Less:
        return value() < condition.operand;
    case GraphCondition::Test::LessOrEqual:
        return value() <= condition.operand;
    case GraphCondition::Test::Greater:
        return value() > condition.operand;
    case GraphCondition::Test::GreaterOrEqual:
        return value() >= condition.operand;
    }
    return false;
}

// A bare parameter name is read as "not equal to 0", so `jump` uses up the trigger, while `not
// jump` or `jump > 0` leaves it set.
bool GraphPlayer::UsesTrigger(const GraphCondition& condition) const {
    return condition.test == GraphCondition::Test::NotEqual &&
           m_Graph->parameters[condition.parameter].isTrigger;
}

} // namespace quorin
