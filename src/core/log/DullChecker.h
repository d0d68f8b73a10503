#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace quorin {

/// A debugging aid: reports a node, say a character, that has stood still for too long.
class DullChecker : public Component {
public:
    /// Set with the report, which is not made again until someone clears this.
    bool isDullTarget = false;
    Signal<> onDull;

private:
    FIELDS(_dullTime)

    void OnStart() override { CheckMoved(); }
    void OnUpdate() override;
    bool CheckMoved();

    float _dullTime = 60;
    Vec2 m_LastPos{0, 0};
    float m_Timer = 0;
};

} // namespace quorin
