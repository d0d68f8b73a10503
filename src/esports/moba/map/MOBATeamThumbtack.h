#pragma once

#include "core/base/GameBase.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace quorin {

class Animator;

/// A team's pin on the race bar. It stands at the team's share of the bar, and its flame flares up and keeps
/// burning while the team runs faster for having won the latest tactics.
class MOBATeamThumbtack : public GameBase {
public:
    static constexpr std::string_view kEffectIdle = "Esports_PKwinnerEffect_Idle_Animation";
    static constexpr std::string_view kEffectStart = "Esports_PKwinnerEffect_Start_Animation";
    static constexpr std::string_view kEffectLoop = "Esports_PKwinnerEffect_Loop_Animation";
    /// How long the flame takes to flare up before it settles into its loop.
    static constexpr float kStartSeconds = 0.75f;

    /// From 0, the left end of the bar, to 1, its right end; a value beyond either is held at that end.
    void SetProgress(float value);
    float GetProgress() const { return Process_; }
    void SetAccel();
    void SetCanceAccel();

private:
    FIELDS(Anchor_, m_AccelEffect)

    void OnDisable() override { m_Flare.Stop(); }
    Routine Flare();
    void PlayEffect(std::string_view state);

    /// What slides along the parent; the pin itself when unset.
    OptionalRef<Node> Anchor_;
    Ref<Animator> m_AccelEffect;
    float Process_ = 0;
    RoutineHandle m_Flare;
};

} // namespace quorin
