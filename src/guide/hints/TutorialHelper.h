#pragma once

#include "config/rules/RuleEnums.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>

namespace quorin {

struct TutorialMissionCfg;

/// Takes the player to the place where a tutorial mission is done.
class TutorialHelper {
public:
    using Handler = void (*)(const TutorialMissionCfg& mission);

    static void Jump(ActionConditionTypeEnum type, const TutorialMissionCfg& missionCfg);
    /// The hall's jumps are built in. A wing adds its own when it is wired.
    static void AddJump(ActionConditionTypeEnum type, Handler handler);

    /// For handlers: lets a screen settle, and then points at what `findTarget` gives, if anything. Does
    /// nothing during a tutorial. `findTarget` captures only values and Refs.
    static void PointSoonAt(std::function<Ref<Node>()> findTarget, Vec2 offset = {0, 0});

    TutorialHelper();

private:
    std::map<ActionConditionTypeEnum, Handler> m_Jumps;
};

} // namespace quorin
