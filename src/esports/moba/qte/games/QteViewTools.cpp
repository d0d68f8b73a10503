/*
 * Small helpers that quick-time views share to hide controls and drive a figure's animation; a
 * reference that is gone is passed over, so one lost node does not stop the rest.
 */
#include "esports/moba/qte/games/QteViewTools.h"

#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace quorin {

void HidePlayerHandles(const std::vector<Ref<Node>>& handles) {
    for (const Ref<Node>& handle : handles) {
        if (!handle) {
            LLog::w("ToggleChildVisibleFail", "a control of the quick-time game is gone");
            continue;
        }
        handle->SetActive(false);
    }
}

namespace {

Ref<Animator> LookAnimator(const Ref<Node>& figure) {
    // An empty figure gives an empty animator, which both callers test before use.
    return figure ? figure->GetInChildren<Animator>(Search::All) : Ref<Animator>();
}

} // namespace

void PlayLook(const Ref<Node>& figure, std::string_view state) {
    if (const Ref<Animator> animator = LookAnimator(figure))
        animator->Play(state);
}

void FreezeLook(const Ref<Node>& figure, bool frozen) {
    // Speed 0 holds the current pose, and 1 lets the same state run on.
    if (const Ref<Animator> animator = LookAnimator(figure))
        animator->SetSpeed(frozen ? 0.0f : 1.0f);
}

} // namespace quorin
