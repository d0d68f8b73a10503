#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatedValue.h"

namespace quorin {

class PoseDebtor;

/// Carries clips over to the nodes below one root, and blends from one clip to the next.
class Pose {
public:
    Pose(Node& root, size_t layerCount) : m_Root(root), m_Layers(layerCount) {}

    /// Changes a layer's clip. What the clip before keyed and this one does not goes back to rest. The blend
    /// starts from what is shown, or from what the clip before would show at `unshownProgress`.
    void Begin(size_t layer, const Clip* clip, float blendSeconds,
               std::optional<float> unshownProgress = std::nullopt);
    void Show(size_t layer, float progress, float elapsedSeconds);
    /// For a frame that nobody sees: moves the blend on and shows only the switches that the game's own
    /// code may read (a node's `active`, whether it blocks taps). A later `Show` of the same progress with
    /// no further time strikes the pose that showing every frame would have left. With `endsBlend`, a
    /// blend that ends puts what went back to rest there at once and lets go of it, as `Show` does, so that
    /// a pose struck later leaves alone what the game has changed since.
    void Pass(size_t layer, float progress, float elapsedSeconds, bool endsBlend = false);
    void RestoreAll();
    /// Marks the nodes that a layer's `Show` would set as owed to `debtor`.
    void Owe(size_t layer, PoseDebtor& debtor) const;
    /// Takes the marks of `debtor` off every node that clips have touched.
    void Forgive(const PoseDebtor& debtor) const;

private:
    struct Strand {
        AnimatedValue* value;
        const ClipTrack* track; ///< Null on the way back to rest.
        float blendFrom;
    };

    struct Layer {
        std::vector<Strand> strands;
        float blendSeconds = 0;
        float blendElapsed = 0;
        /// Whether a strand keys `active` or `blocksTaps`, which frames not drawn show too.
        bool hasSwitches = false;
    };

    static float Wanted(const Layer& layer, const Strand& strand, float progress);
    /// Null, after an error has been logged once, if the track has nothing to act on.
    AnimatedValue* Bind(const Clip& clip, const ClipTrack& track);

    Ref<Node> m_Root;
    std::vector<Layer> m_Layers;
    std::deque<AnimatedValue> m_Values;
    std::unordered_map<const ClipTrack*, AnimatedValue*> m_Bindings;
};

} // namespace quorin
