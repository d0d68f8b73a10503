/*
 * Keeps one stamp per hold, the last frame in which its reason was true, and measures the wait
 * from it. PopManager calls Watch before Holds in its update, so the stamps are fresh when the
 * queue is searched.
 */
#include "ui/popups/PopQueueHold.h"

#include "engine/base/App.h"
#include "engine/scene/FrameClock.h"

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

bool PopQueueHold::Hold::HoldsNow() const {
    const std::int64_t frame = FrameClock::Instance().FrameCount();
    if (reason()) {
        heldInFrame = frame;
        return true;
    }
    // A reason last true in frame 500 still holds in frame 619 and lets go in 620. A popup asked
    // for in 500 waits that long, one asked for in 501 does not.
    return heldInFrame && frame - *heldInFrame < kSettleFrames;
}

bool PopQueueHold::Hold::HoldsBack(std::int64_t askedInFrame) const {
    // While the reason holds, the frame of its hold is this one, and so after any request.
    return HoldsNow() && askedInFrame <= *heldInFrame;
}

bool PopQueueHold::IsHeld() const {
    return std::ranges::any_of(m_Holds, [](const Hold& hold) { return hold.HoldsNow(); });
}

bool PopQueueHold::Holds(PopName name, std::int64_t askedInFrame) const {
    return std::ranges::any_of(m_Holds, [name, askedInFrame](const Hold& hold) {
        return !(hold.passes && hold.passes(name)) && hold.HoldsBack(askedInFrame);
    });
}

void PopQueueHold::Watch() const {
    // Goes through the whole list, because Holds stops at the first match and skips the stamp
    // where passes lets the popup through.
    for (const Hold& hold : m_Holds)
        hold.HoldsNow();
}

} // namespace quorin
