#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace quorin {

class INavCharacterBridge;

/// Knows where agents are heading, so that two of them do not end up on the same spot.
class NavAvoidHelper {
public:
    static void Regist(INavCharacterBridge& nav, Vec2 position);
    static void Unregist(const INavCharacterBridge& nav);
    /// `origin`, pushed `flick` away from each registered point that is nearer than that, in the order of
    /// their registration. A point exactly on it gives no direction and does not push.
    static Vec2 GetPosition(Vec2 origin, float flick);
    static std::vector<Vec2> GetAllPos();
};

} // namespace quorin
