#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quorin {

class Animator;

/// Hands the clip events "EventCall" and "EventCallClipNameArg STATE" on to one callback.
class AnimationEventCall : public Component {
public:
    void EventCall() const { OnCall(); }
    /// Starts the named state first.
    void EventCallClipNameArg(const std::string& state) const;

    Callback<> OnCall;

private:
    FIELDS(m_Animator)

    void OnCreate() override;
    void OnAnimationEvent(const std::string& name, const std::string& argument) const;

    Ref<Animator> m_Animator;
};

} // namespace quorin
