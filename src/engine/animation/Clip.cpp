/*
 * Computes a track's value at a given progress, holding the first key's value before it and the
 * last one's after it.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace quorin {

float ClipTrack::Sample(float progress) const {
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.progress > progress; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys.end() || IsStepwise(property)) {
        return last.value;
    }
    // `last` is at or before `progress` and `next` is beyond it, so the divisor is above 0.
    // Between keys at 0.2 and 0.6, progress 0.3 gives 0.25 before easing.
    const float share = ApplyEase(next->ease, (progress - last.progress) / (next->progress - last.progress));
    return last.value + (next->value - last.value) * share;
}

} // namespace quorin
