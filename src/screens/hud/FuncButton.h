#pragma once

#include "core/base/GameBase.h"
#include "engine/base/App.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace quorin {

class UIButton;

/// Marks an effect that flies to the HUD in several pieces.
class FlyToUINeedCloneChildItem : public Component {
public:
    const std::vector<Ref<Node>>& GetItems() const { return m_NeedClones; }

private:
    FIELDS(m_NeedClones)

    std::vector<Ref<Node>> m_NeedClones;
};

/// What all buttons of the HUD share: their taps, and the flights that end on them. Derive from `FuncButton`.
class BaseFuncButton : public GameBase {
public:
    /// The sorting order, on the layer UI, of flying goods and of counters lifted above a popup.
    static constexpr int kTopOrder = 1900;

    /// A tween of no length, for a caller that waits on a flight which does not take place.
    static Tween CreateDefaultTween();

    UIButton& GetButton() const { return *Button_; }
    virtual void OnClickButton() = 0;
    /// Where flights land.
    virtual Node& GetMoveTarget() const { return GetNode(); }

protected:
    virtual void OnDownButton() {}
    virtual void OnUpButton() {}

    // An override of any of these calls it.
    void OnBuilt() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // The button may be empty in each of these.
    static Tween Fly(const Ref<BaseFuncButton>& button, const Ref<Node>& flyer);
    static void FlyAndPulse(const Ref<BaseFuncButton>& button, const Ref<Node>& flyer,
                            const Callback<>& onArrive);
    static void FlyInPieces(const Ref<BaseFuncButton>& button, float delay, const Ref<Node>& effect,
                            const Callback<>& onDone);
    static void Lift(const Ref<BaseFuncButton>& button, bool isTop);

private:
    FIELDS(Button_)

    void Pulse();

    /// The one on the same node, unless set.
    OptionalRef<UIButton> Button_;
    Vec2 MoveTargetLocalScaleBase_{1, 1};
    Tween m_Pulse;
};

/// A button of the HUD that any code can reach by its class T. The static operations all cope with there
/// being no such button on the screen. `Base` holds what a family of buttons has in common.
template <class T, std::derived_from<BaseFuncButton> Base = BaseFuncButton>
class FuncButton : public Base {
public:
    /// The active button of this class; of two, the one that was activated last.
    static Ref<T> Instance() { return Live().template As<T>(); }

    /// Adopts the node and flies it to the button.
    static Tween MoveTo(const Ref<Node>& forMove) { return Base::Fly(Live(), forMove); }
    /// The same above the HUD. On arrival the callback runs and the button pulses.
    static void MoveToWithEffect(const Ref<Node>& forMove, const Callback<>& callback) {
        Base::FlyAndPulse(Live(), forMove, callback);
    }
    /// Lets an effect play for `delay` seconds, flies its marked pieces to the button and destroys it.
    static void AnimOverMoveToWithEff(float delay, const Ref<Node>& forMove, const Callback<>& callback) {
        Base::FlyInPieces(Live(), delay, forMove, callback);
    }
    /// Keeps the button in sight above the popups, or lets it sink back.
    static void SetFloatTop(bool isTop) { Base::Lift(Live(), isTop); }

protected:
    void OnEnable() override {
        Live() = this;
        Base::OnEnable();
    }

    void OnDisable() override {
        Base::OnDisable();
        if (Live() == this)
            Live().Reset();
    }

private:
    /// A type for each T, so that the App keeps one for each class of button.
    struct Slot {
        Ref<BaseFuncButton> button;
    };

    static Ref<BaseFuncButton>& Live() { return App::Get<Slot>().button; }
};

} // namespace quorin
