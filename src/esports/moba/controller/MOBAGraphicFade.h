#pragma once

#include "engine/base/Ref.h"

namespace quorin {

class Node;

/// How a quick-time game comes onto the match's board and leaves it: every graphic below a root, skeletons
/// included, fades between clear white and its own colour.
class MOBAGraphicFade {
public:
    /// Fades every graphic below `root` from clear white to its own colour (`isOn`), or back, over
    /// `turnTime` seconds. An inactive root is woken out of sight and comes back to its place as the fade
    /// begins, so that it never shows a frame in its full colours.
    static void TurnGraphicAlphaIncludeSkeleton(bool isOn, Ref<Node> root, float turnTime);
};

} // namespace quorin
