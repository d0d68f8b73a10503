#pragma once

#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace quorin {

/// What a clip can key on a node. Each is one number; flags are 0 or 1.
enum class AnimatedProperty {
    X,
    Y,
    Rotation,
    ScaleX,
    ScaleY,
    Width,
    Height,
    Red,
    Green,
    Blue,
    Alpha,
    Fill,
    // From here on values jump from key to key.
    Sprite,
    Active,
    BlocksTaps,
};

constexpr bool IsStepwise(AnimatedProperty property) {
    return property >= AnimatedProperty::Sprite;
}

/// The course of one property of one node.
struct ClipTrack {
    struct Key {
        float progress = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< On the way to this key.
    };

    float Sample(float progress) const;

    std::string node;
    AnimatedProperty property = AnimatedProperty::X;
    std::vector<Key> keys;            ///< In order, and never empty.
    std::vector<std::string> sprites; ///< The values of a sprite track are indices into this.
};

/// Something that happens at one moment of a clip.
struct ClipCue {
    enum class Kind { Event, Action, SetParameter };

    Kind kind = Kind::Event;
    float progress = 0;
    std::string name;
    std::string argument; ///< Of an event.
    float value = 0;      ///< Of a parameter.
};

/// A piece of animation; docs/ANIMATION.md has the format. Moments are stored as progress from 0 to 1, so a
/// clip that extends another with a new length stretches what it inherits.
struct Clip {
    std::string name;
    float seconds = 0;
    bool loops = false;
    Ease ease = Ease::InOutSine; ///< For keys that name none.
    std::vector<ClipTrack> tracks;
    std::vector<ClipCue> cues; ///< In order.
};

} // namespace quorin
