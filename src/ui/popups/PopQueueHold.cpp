#include "ui/popups/PopQueueHold.h"

#include "engine/base/App.h"

#include <algorithm>

namespace quorin {

PopQueueHold& PopQueueHold::Instance() {
    return App::Get<PopQueueHold>();
}

void PopQueueHold::Add(Reason reason) {
    if (reason && std::ranges::find(m_Reasons, reason) == m_Reasons.end())
        m_Reasons.push_back(reason);
}

bool PopQueueHold::IsHeld() const {
    return std::ranges::any_of(m_Reasons, [](Reason reason) { return reason(); });
}

} // namespace quorin
