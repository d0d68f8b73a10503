#pragma once

#include "engine/base/Signal.h"
#include "engine/controls/Action.h"
#include "engine/controls/Pressable.h"

namespace quorin {

class Button : public Pressable {
public:
    /// What a tap does. Nothing while the button is not interactable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Signal<> onClick;

private:
    FIELDS(m_Action)

    Action m_Action;
};

} // namespace quorin
