#include "esports/moba/map/MOBATeamThumbtack.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(MOBATeamThumbtack)

namespace {

constexpr float kStartSeconds = 0.75f;

} // namespace

void MOBATeamThumbtack::OnBuilt() {
    GameBase::OnBuilt();
    if (!_Anchor)
        _Anchor = Ref<Node>(GetNode());
    SetProgress(_Process);
}

void MOBATeamThumbtack::SetProgress(float value) {
    _Process = std::clamp(value, 0.0f, 1.0f);
    const Ref<Node> anchor = _Anchor ? _Anchor : Ref<Node>(GetNode());
    Rect anchors = anchor->GetAnchors();
    anchors.min.x = _Process;
    anchors.max.x = _Process;
    anchor->SetAnchors(anchors);
    anchor->SetAnchoredPosition({0, anchor->GetAnchoredPosition().y});
}

void MOBATeamThumbtack::SetAccel() {
    StopAllRoutines();
    StartRoutine(PlayAccel());
}

Routine MOBATeamThumbtack::PlayAccel() {
    m_AccelEffect->PlayFromStart("Esports_PKwinnerEffect_Idle_Animation");
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    m_AccelEffect->PlayFromStart("Esports_PKwinnerEffect_Start_Animation");
    co_await WaitSeconds(kStartSeconds);
    m_AccelEffect->PlayFromStart("Esports_PKwinnerEffect_Loop_Animation");
}

void MOBATeamThumbtack::SetCanceAccel() {
    StopAllRoutines();
    m_AccelEffect->PlayFromStart("Esports_PKwinnerEffect_Idle_Animation");
}

} // namespace quorin
