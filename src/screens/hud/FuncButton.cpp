/*
 * Gives the HUD buttons their tap handlers and the flights that land on them. The flight functions
 * take a button that may be empty; the two with a callback then run it at once, so a caller that
 * waits for it is not left hanging. A landing ends in Pulse, which swells the target from the
 * scale recorded in OnStart.
 */
#include "screens/hud/FuncButton.h"

#include "core/lifecycle/GameLifecycle.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/SortingOrderLayerTool.h"

namespace quorin {

REGISTER_COMPONENT(FlyToUINeedCloneChildItem)
REGISTER_COMPONENT(BaseFuncButton)

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBetweenPieces = 0.01f;
constexpr float kPulseScale = 1.1f;
/// Out and back together.
constexpr float kPulseSeconds = 1;

Tween FlyStraight(Node& flyer, const Node& target) {
    return Tweens::Move(flyer, target.GetPosition(), kFlightSeconds).SetEase(Ease::Linear);
}

} // namespace

Tween BaseFuncButton::CreateDefaultTween() {
    // Bound to the lifecycle host, since there may be no button to bind it to.
    return Tweens::Delay(GameLifecycle::Host());
}

void BaseFuncButton::OnBuilt() {
    GameBase::OnBuilt();
    if (!Button_)
        Button_ = GetNode().Get<UIButton>();
}

void BaseFuncButton::OnEnable() {
    Button_->onClick.Add(this, &BaseFuncButton::OnClickButton);
    Button_->onDown.Add(this, &BaseFuncButton::OnDownButton);
    Button_->onUp.Add(this, &BaseFuncButton::OnUpButton);
}

void BaseFuncButton::OnStart() {
    // Taken once as the resting size; each pulse starts from it and returns to it.
    MoveTargetLocalScaleBase_ = GetMoveTarget().GetScale();
}

void BaseFuncButton::OnDisable() {
    if (!Button_)
        return;
    Button_->onClick.RemoveAllOf(this);
    Button_->onDown.RemoveAllOf(this);
    Button_->onUp.RemoveAllOf(this);
}

Tween BaseFuncButton::Fly(const Ref<BaseFuncButton>& button, const Ref<Node>& flyer) {
    if (!button || !flyer)
        return CreateDefaultTween();
    // Keeping the world position lets the flight start where the flyer was seen, not at an offset
    // from its new parent.
    flyer->SetParent(button->GetNode(), Keep::World);
    // The target's position is read here once, so a button that moves during the flight is not
    // followed.
    return FlyStraight(*flyer, button->GetMoveTarget());
}

void BaseFuncButton::FlyAndPulse(const Ref<BaseFuncButton>& button, const Ref<Node>& flyer,
                                 const Callback<>& onArrive) {
    // Without a button the callback runs at once and the flyer stays where it is. With a button
    // but no flyer, the pulse and the callback both come at once.
    if (!button)
        return onArrive();

    const Callback<> arrive{button, [button, onArrive] {
                                button->Pulse();
                                onArrive();
                            }};
    if (!flyer)
        return arrive();
    Fly(button, flyer).OnComplete(arrive);
    SortingOrderLayerTool::ForceSetOrder(flyer, kTopOrder);
}

void BaseFuncButton::FlyInPieces(const Ref<BaseFuncButton>& button, float delay, const Ref<Node>& effect,
                                 const Callback<>& onDone) {
    const auto pieces = effect ? effect->Get<FlyToUINeedCloneChildItem>() : nullptr;
    // With nothing to fly or nowhere to land, the effect is neither moved nor destroyed here.
    if (!button || !pieces || pieces->GetItems().empty())
        return onDone();

    const Sequence flight = Tweens::NewSequence(*effect).AppendDelay(delay);
    // The animator is switched off once the delay is over, as it could go on setting the positions
    // that the flight now drives.
    if (const Ref<Animator> animator = effect->Get<Animator>())
        flight.AppendCallback({animator, [animator] { animator->SetEnabled(false); }});

    const std::vector<Ref<Node>>& items = pieces->GetItems();
    flight.Append(FlyStraight(*items.front(), button->GetMoveTarget()));
    // The others fly alongside the first, each starting 0.01 seconds after the one before. Of
    // three pieces the last starts at 0.02 and lands at 0.52 seconds.
    for (std::size_t i = 1; i < items.size(); ++i) {
        const float lag = static_cast<float>(i) * kSecondsBetweenPieces;
        flight.Join(FlyStraight(*items[i], button->GetMoveTarget()).SetDelay(lag));
    }

    // The added delay covers the pulse, so the effect is destroyed after it. With a delay of 1
    // second and three pieces, onDone runs after about 2.52 seconds.
    flight.AppendCallback({button.Get(), &BaseFuncButton::Pulse}).AppendDelay(kPulseSeconds);
    flight.OnComplete({effect, [effect, onDone] {
                           effect->DestroyNow();
                           onDone();
                       }});
}

void BaseFuncButton::Lift(const Ref<BaseFuncButton>& button, bool isTop) {
    if (!button)
        return;
    if (isTop)
        SortingOrderLayerTool::ForceSetOrder(button->GetNode(), kTopOrder);
    else
        SortingOrderLayerTool::ResetOrder(button->GetNode());
}

void BaseFuncButton::Pulse() {
    // A yoyo returns to where it began, so one that began in the middle of another would leave the icon
    // swollen.
    m_Pulse.Kill();
    Node& target = GetMoveTarget();
    // Killing a tween leaves the scale where it had got to, so the resting size is restored before
    // the new one starts.
    target.SetScale(MoveTargetLocalScaleBase_);
    // Two loops of half a second each: from a scale of 1 up to 1.1 and back.
    m_Pulse = Tweens::Scale(target, MoveTargetLocalScaleBase_ * kPulseScale, kPulseSeconds / 2)
                  .SetLoops(2, LoopMode::Yoyo);
}

} // namespace quorin
