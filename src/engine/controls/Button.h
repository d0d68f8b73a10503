#pragma once

#include "engine/base/Signal.h"
#include "engine/controls/Action.h"
#include "engine/controls/Pressable.h"

namespace quorin {

class Button : public Pressable {
public:
    using Pressable::Pressable;

    /// What a tap does. Nothing while the button is not interactable.
    virtual void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Signal<> onClick;

protected:
    void RaiseClick();

private:
    FIELDS(m_Action)

    Action m_Action;
};

} // namespace quorin
