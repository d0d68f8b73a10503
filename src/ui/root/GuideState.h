#pragma once

#include "engine/base/App.h"
#include "engine/base/Geometry.h"

#include <vector>

namespace quorin {

/// Port: what screens and the hall need to know of the tutorials.
class GuideState {
public:
    virtual ~GuideState() = default;

    virtual bool IsGuiding() const = 0;
    /// Hides the hand that points at something to tap.
    virtual void HideHand() = 0;
    /// In the world: what a notice must leave uncovered, the guide's speech box and tip while they show and
    /// the hand with what it taps on.
    virtual std::vector<Rect> GetKeptClear() const = 0;
};

inline bool IsTutorialRunning() {
    const GuideState* guide = App::Find<GuideState>();
    return guide && guide->IsGuiding();
}

inline void HideGuideHand() {
    if (GuideState* guide = App::Find<GuideState>())
        guide->HideHand();
}

/// Drops an idle hint's hand, but leaves a running tutorial's.
inline void HideGuideHint() {
    if (!IsTutorialRunning())
        HideGuideHand();
}

} // namespace quorin
