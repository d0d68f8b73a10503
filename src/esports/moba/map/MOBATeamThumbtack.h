#pragma once

#include "core/base/GameBase.h"
#include "engine/scene/Routine.h"

namespace quorin {

class Animator;

/// A team's marker above the race bar: it sits at the team's share of the race, and glows while the side
/// that won the last tactics runs faster.
class MOBATeamThumbtack : public GameBase {
public:
    /// From 0 (the left end of the parent) to 1 (the right end).
    void SetProgress(float value);
    void SetAccel();
    void SetCanceAccel();

    float Progress() const { return _Process; }

private:
    FIELDS(_Anchor, m_AccelEffect, _Process)

    void OnBuilt() override;
    Routine PlayAccel();

    Ref<Node> _Anchor;
    Ref<Animator> m_AccelEffect;
    float _Process = 0;
};

} // namespace quorin
