/*
 * Sets node properties from clip tracks, layer by layer. `Begin` gives a layer a strand for each
 * value its clip moves, plus one without a track for each value the clip before it moved and this
 * one does not. `Show` then blends the strands towards the track or the rest value, while `Pass`
 * keeps the blend clock going without setting most values. Values are shared between layers and
 * remembered for good, so `RestoreAll` can return all of them to rest.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace quorin {

AnimatedValue* Pose::Bind(const Clip& clip, const ClipTrack& track) {
    // A new entry starts as null and stays so if the target is missing, so the error is logged
    // once per track and later calls return null quietly.
    const auto [binding, isNew] = m_Bindings.try_emplace(&track);
    if (!isNew)
        return binding->second;
    const Ref<Node> node = AnimatedValue::FindTarget(*m_Root, track);
    if (!node) {
        LogError("{}: clip \"{}\" finds nothing to animate at \"{}\"", m_Root->GetPath(), clip.name,
                 track.node);
        return nullptr;
    }
    // Tracks for the same property of the same node share one value. Strands and bindings hold
    // pointers into `m_Values`, so its elements must not move when one is added.
    const auto known = std::ranges::find_if(
        m_Values, [&](const AnimatedValue& value) { return value.Is(*node, track.property); });
    binding->second = known != m_Values.end() ? &*known : &m_Values.emplace_back(*node, track.property);
    return binding->second;
}

float Pose::Wanted(const Layer& layer, const Strand& strand, float progress) {
    const float wanted = strand.track ? strand.track->Sample(progress) : strand.value->GetRest();
    // Stepwise values take the wanted value at once; others move in proportion, so from 10 to 20
    // at 0.1 of 0.4 seconds gives 12.5. With a blend time of 0 this is false, which also avoids
    // dividing by zero.
    const bool isBlending = layer.blendElapsed < layer.blendSeconds;
    return isBlending && !strand.value->IsStepwise()
               ? std::lerp(strand.blendFrom, wanted, layer.blendElapsed / layer.blendSeconds)
               : wanted;
}

void Pose::Begin(size_t layer, const Clip* clip, float blendSeconds, std::optional<float> unshownProgress) {
    const Layer& before = m_Layers[layer];
    // If the last progress was never shown, the nodes lag behind, so the starting value is
    // computed from the old strand instead of read from what is on display.
    const auto shown = [&](AnimatedValue* value) {
        const auto old = std::ranges::find(before.strands, value, &Strand::value);
        return unshownProgress && old != before.strands.end() ? Wanted(before, *old, *unshownProgress)
                                                              : value->GetShown();
    };
    std::vector<Strand> strands;
    if (clip) {
        for (const ClipTrack& track : clip->tracks)
            if (AnimatedValue* value = Bind(*clip, track))
                strands.push_back({value, &track, shown(value)});
    }
    // Values the new clip does not move are kept without a track, so they blend back to rest
    // rather than stopping where they were.
    for (const Strand& old : before.strands)
        if (std::ranges::find(strands, old.value, &Strand::value) == strands.end())
            strands.push_back({old.value, nullptr, shown(old.value)});
    for (const Strand& strand : strands)
        strand.value->Invalidate();
    const bool hasSwitches =
        std::ranges::any_of(strands, [](const Strand& strand) { return strand.value->IsSwitch(); });
    // The old strands are replaced last, as `shown` reads them through `before`.
    m_Layers[layer] = {std::move(strands), blendSeconds, 0, hasSwitches};
    // Without a clip the player does not show this layer, so the whole blend time is passed at
    // once and the values go straight to rest.
    if (!clip)
        Show(layer, 0, blendSeconds);
}

void Pose::Show(size_t layer, float progress, float elapsedSeconds) {
    Layer& shown = m_Layers[layer];
    shown.blendElapsed = std::min(shown.blendElapsed + elapsedSeconds, shown.blendSeconds);
    for (const Strand& strand : shown.strands)
        strand.value->Show(Wanted(shown, strand, progress), strand.track);
    // After the blend these strands have reached rest. Dropping them stops this layer from writing
    // values it no longer animates.
    if (shown.blendElapsed >= shown.blendSeconds)
        std::erase_if(shown.strands, [](const Strand& strand) { return !strand.track; });
}

void Pose::Pass(size_t layer, float progress, float elapsedSeconds, bool endsBlend) {
    Layer& shown = m_Layers[layer];
    shown.blendElapsed = std::min(shown.blendElapsed + elapsedSeconds, shown.blendSeconds);
    // When the blend is not to be ended here, strands without a track stay until the next `Show`
    // puts them at rest.
    if (endsBlend && shown.blendElapsed >= shown.blendSeconds) {
        // Taken off first: putting a value at rest may strike the pose, which shows the layer.
        std::vector<AnimatedValue*> resting;
        std::erase_if(shown.strands, [&](const Strand& strand) {
            if (!strand.track)
                resting.push_back(strand.value);
            return !strand.track;
        });
        if (!resting.empty()) {
            shown.hasSwitches = std::ranges::any_of(
                shown.strands, [](const Strand& strand) { return strand.value->IsSwitch(); });
            for (AnimatedValue* value : resting)
                value->Show(value->GetRest(), nullptr);
        }
    }
    // Switches are set even in an unposed step; the other strands wait for the pose to be struck.
    if (!shown.hasSwitches)
        return;
    for (const auto& [value, track, blendFrom] : shown.strands)
        if (value->IsSwitch())
            value->Show(track ? track->Sample(progress) : value->GetRest(), track);
}

void Pose::Owe(size_t layer, PoseDebtor& debtor) const {
    for (const Strand& strand : m_Layers[layer].strands)
        if (const Node* node = strand.value->GetNode())
            node->OwePose(debtor, strand.value->IsPlacement());
}

// Goes through all known values rather than the strands, because a marked node's strand may have
// been dropped since.
void Pose::Forgive(const PoseDebtor& debtor) const {
    for (const AnimatedValue& value : m_Values)
        if (const Node* node = value.GetNode())
            node->ForgivePose(debtor);
}

void Pose::RestoreAll() {
    for (AnimatedValue& value : m_Values) {
        value.Invalidate();
        value.Show(value.GetRest(), nullptr);
    }
}

} // namespace quorin
