#pragma once

#include "engine/draw/DrawParts.h"
#include "engine/scene/Component.h"

namespace quorin {

/// Cuts its subtree off at its node's rectangle, for the eye and for taps.
class ClipRect : public Component {
private:
    void Enlist(DrawParts& parts) override { parts.clips = true; }
};

} // namespace quorin
