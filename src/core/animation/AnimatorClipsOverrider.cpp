/*
 * Finds the animator and replaces its clips in the order of the settings.
 */
#include "core/animation/AnimatorClipsOverrider.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(AnimatorClipsOverrider)

void AnimatorClipsOverrider::InitIfNeed() {
    // Marked before the lookup, so a component that finds no animator does not try again.
    if (std::exchange(Inited, true))
        return;
    if (!animator)
        animator = GetNode().Get<Animator>();
    if (!animator)
        return;
    for (const auto& [originClipName, newClip] : settings)
        animator->ReplaceClip(originClipName, newClip);
}

} // namespace quorin
