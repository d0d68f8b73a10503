#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace quorin {

class Template;
class TeamMemberNode;

/// Makes the wing's objects. It keeps nothing.
class ESportsFactory {
public:
    /// The template of an area's state; null, and logged, for an empty id or a state without one.
    static const Template* LoadAreaPrefab(const std::string& areaID);
    /// A row of `max` stars, the first `cur` of them lit, as icon markup.
    static std::string GetRankImageText(int cur, int max);
    /// The sparkle over an area that has just been built up, removing itself.
    static void CreateLevelUpEffect(const Ref<Node>& parent, Vec3 position);
    /// A member's figure, dressed in his skin.
    static Ref<TeamMemberNode> CreateTeamMember(const std::string& memberID, const Ref<Node>& parent);
};

} // namespace quorin
