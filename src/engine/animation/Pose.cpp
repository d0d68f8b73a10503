#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace quorin {

AnimatedValue* Pose::Bind(const Clip& clip, const ClipTrack& track) {
    const auto [binding, isNew] = m_Bindings.try_emplace(&track);
    if (!isNew)
        return binding->second;
    const Ref<Node> node = AnimatedValue::FindTarget(*m_Root, track);
    if (!node) {
        LogError("{}: clip \"{}\" finds nothing to animate at \"{}\"", m_Root->GetPath(), clip.name,
                 track.node);
        return nullptr;
    }
    const auto known = std::ranges::find_if(
        m_Values, [&](const AnimatedValue& value) { return value.Is(*node, track.property); });
    binding->second = known != m_Values.end() ? &*known : &m_Values.emplace_back(*node, track.property);
    return binding->second;
}

void Pose::Begin(size_t layer, const Clip* clip, float blendSeconds) {
    std::vector<Strand> strands;
    if (clip) {
        for (const ClipTrack& track : clip->tracks)
            if (AnimatedValue* value = Bind(*clip, track))
                strands.push_back({value, &track, value->GetShown()});
    }
    for (const Strand& old : m_Layers[layer].strands)
        if (std::ranges::find(strands, old.value, &Strand::value) == strands.end())
            strands.push_back({old.value, nullptr, old.value->GetShown()});
    for (const Strand& strand : strands)
        strand.value->Invalidate();
    m_Layers[layer] = {std::move(strands), blendSeconds};
    if (!clip)
        Show(layer, 0, blendSeconds);
}

void Pose::Show(size_t layer, float progress, float elapsedSeconds) {
    auto& [strands, blendSeconds, blendElapsed] = m_Layers[layer];
    blendElapsed = std::min(blendElapsed + elapsedSeconds, blendSeconds);
    const bool isBlending = blendElapsed < blendSeconds;
    for (const auto& [value, track, blendFrom] : strands) {
        const float wanted = track ? track->Sample(progress) : value->GetRest();
        value->Show(isBlending && !value->IsStepwise()
                        ? std::lerp(blendFrom, wanted, blendElapsed / blendSeconds)
                        : wanted,
                    track);
    }
    if (!isBlending)
        std::erase_if(strands, [](const Strand& strand) { return !strand.track; });
}

void Pose::RestoreAll() {
    for (AnimatedValue& value : m_Values) {
        value.Invalidate();
        value.Show(value.GetRest(), nullptr);
    }
}

} // namespace quorin
