#include "ui/popups/PopQueueHold.h"

#include "engine/base/App.h"

#include <algorithm>

namespace quorin {

PopQueueHold& PopQueueHold::Instance() {
    return App::Get<PopQueueHold>();
}

void PopQueueHold::Add(Reason reason) {
    Add(reason, nullptr);
}

void PopQueueHold::Add(Reason reason, Passes passes) {
    if (reason && std::ranges::none_of(m_Holds, [reason](const Hold& hold) { return hold.reason == reason; }))
        m_Holds.push_back({reason, passes});
}

bool PopQueueHold::IsHeld() const {
    return std::ranges::any_of(m_Holds, [](const Hold& hold) { return hold.reason(); });
}

bool PopQueueHold::Holds(PopName name) const {
    return std::ranges::any_of(
        m_Holds, [name](const Hold& hold) { return hold.reason() && !(hold.passes && hold.passes(name)); });
}

} // namespace quorin
