#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/GraphPlayer.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(Animator)

namespace {

struct ActiveAnimators {
    std::vector<Ref<Animator>> list;
    /// Players whose graph was swapped while the animators stepped, kept until the step is over.
    std::vector<std::shared_ptr<GraphPlayer>> retired;
    bool isStepping = false;
    bool arePosesDrawn = true;
    bool arePosesStruckWhenRead = false;
};

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::UpdateAll(float seconds) {
    ActiveAnimators& active = App::Get<ActiveAnimators>();
    auto& animators = active.list;
    const bool isPosed = active.arePosesDrawn && !active.arePosesStruckWhenRead;
    // Nothing is pinned for its step: a component that a step destroys keeps its memory until the end of
    // the frame, and a player that a step replaces waits in `retired`. Pinning each animator cost as much
    // as stepping the ones that only loop a clip.
    active.isStepping = true;
    // By index: an animator that a step activates is appended, and strikes its first pose in this same frame.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        Guarded("an animator", [&] {
            animator->Player().Step(seconds * animator->m_Speed, isPosed, active.arePosesStruckWhenRead);
        });
    }
    active.isStepping = false;
    active.retired.clear();
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        if (animator)
            animator->m_IsListed = animator->IsActiveAndEnabled();
        return !animator || !animator->m_IsListed;
    });
}

void Animator::SetPosesDrawn(bool isDrawn) {
    App::Get<ActiveAnimators>().arePosesDrawn = isDrawn;
}

void Animator::SetPosesStruckWhenRead(bool isStruckWhenRead) {
    App::Get<ActiveAnimators>().arePosesStruckWhenRead = isStruckWhenRead;
}

void Animator::PoseAll() {
    const auto& animators = App::Get<ActiveAnimators>().list;
    // By index: a pose that switches a node on may list its animators.
    for (size_t i = 0; i < animators.size(); ++i)
        if (Animator* animator = animators[i].Get();
            animator && animator->m_Player && animator->IsActiveAndEnabled())
            Guarded("an animator", [&] { animator->m_Player->PoseOwed(); });
}

void Animator::OnEnable() {
    if (!std::exchange(m_IsListed, true))
        App::Get<ActiveAnimators>().list.emplace_back(this);
}

void Animator::OnDisable() {
    // Switching off only the component freezes the animation where it is, drawn or not; a node switched
    // off shows nothing, and starts over when it comes back.
    if (IsEnabled())
        Rewind();
    else if (m_Player)
        m_Player->PoseOwed();
}

GraphPlayer& Animator::Player() {
    if (!m_Player) {
        auto graph = std::make_shared<const Graph>();
        if (!m_Graph.IsEmpty())
            Guarded("an animator", [&] { graph = App::Get<AnimationLibrary>().GetGraph(m_Graph.name); });
        m_Player = std::make_shared<GraphPlayer>(*this, std::move(graph));
    }
    return *m_Player;
}

void Animator::SetGraph(GraphName graph) {
    m_Graph = std::move(graph);
    if (auto old = std::exchange(m_Player, nullptr)) {
        old->Retire();
        // A script of the old graph may be the one that swaps it, in the middle of its step.
        if (ActiveAnimators& active = App::Get<ActiveAnimators>(); active.isStepping)
            active.retired.push_back(std::move(old));
    }
}

void Animator::Rewind() {
    if (m_Player)
        m_Player->Rewind();
}

void Animator::Play(std::string_view state, int layer) {
    const auto place = Player().FindState(state, layer);
    const int playing = place ? static_cast<int>(place->layer) : 0;
    if (!place || GetStateName(playing) != state || Player().GetLayer(playing)->IsAtRest())
        Play(state, layer, 0);
}

void Animator::Play(std::string_view state, int layer, float progress) {
    if (const auto place = Player().FindState(state, layer))
        Player().Enter(*place, progress);
    else if (!state.empty())
        LogError("{}: graph \"{}\" has no state \"{}\"", GetNode().GetPath(), m_Graph.name, state);
}

bool Animator::HasState(std::string_view state, int layer) {
    return Player().FindState(state, layer).has_value();
}

int Animator::GetLayerIndex(std::string_view name) {
    const auto index = IndexOfNamed(Player().GetGraph().layers, name);
    return index ? static_cast<int>(*index) : kAnyLayer;
}

std::string_view Animator::GetStateName(int layer) {
    const LayerPlayhead* head = Player().GetLayer(layer);
    return head ? head->GetState().name : std::string_view();
}

float Animator::GetStateSeconds(int layer) {
    const LayerPlayhead* head = Player().GetLayer(layer);
    return head ? head->GetSeconds() : 0;
}

float Animator::GetStateProgress(int layer) {
    const LayerPlayhead* head = Player().GetLayer(layer);
    return head ? head->GetProgress() : 0;
}

bool Animator::HasStateEnded(int layer) {
    const LayerPlayhead* head = Player().GetLayer(layer);
    return !head || head->HasEnded();
}

std::optional<float> Animator::FindClipSeconds(std::string_view clip) {
    for (const GraphLayer& layer : Player().GetGraph().layers)
        for (const GraphState& state : layer.states)
            if (state.clip && state.clip->name == clip)
                return state.clip->seconds;
    return std::nullopt;
}

std::vector<std::string> Animator::ListMissingTargets() {
    std::vector<std::string> missing;
    for (const GraphLayer& layer : Player().GetGraph().layers)
        for (const GraphState& state : layer.states)
            for (const ClipTrack& track : state.clip ? state.clip->tracks : std::vector<ClipTrack>())
                if (!AnimatedValue::FindTarget(GetNode(), track))
                    missing.push_back(Format("{}: {}", state.clip->name, track.node));
    missing.erase(std::ranges::unique(missing).begin(), missing.end());
    return missing;
}

void Animator::ReplaceClip(std::string_view original, const ClipName& replacement) {
    Player().ReplaceClip(original, replacement.IsEmpty()
                                       ? nullptr
                                       : App::Get<AnimationLibrary>().GetClip(replacement.name).get());
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* parameter = Player().FindParameter(name))
        *parameter = value;
}

float Animator::GetFloat(std::string_view name) {
    const float* parameter = Player().FindParameter(name);
    return parameter ? *parameter : 0;
}

int Animator::GetInteger(std::string_view name) {
    return SaturatingCast<int>(GetFloat(name));
}

std::vector<StateScript*> Animator::GetScripts() {
    return Player().GetScripts();
}

} // namespace quorin
