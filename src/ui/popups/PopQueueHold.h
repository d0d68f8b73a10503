#pragma once

#include <vector>

namespace quorin {

/// Holds back the queued popups and the hall's news while something fills the screen that they must not
/// cover, as a match or a round of an arcade game does. Popups opened at once are not held. Each feature that
/// fills the screen adds the question of whether it does so now; it is asked every frame, so a hold ends
/// with what caused it, however that ends.
class PopQueueHold {
public:
    /// A plain function, so that it cannot outlive what it asks about.
    using Reason = bool (*)();

    static PopQueueHold& Instance();

    /// Adding the same reason again changes nothing.
    void Add(Reason reason);
    bool IsHeld() const;

private:
    std::vector<Reason> m_Reasons;
};

} // namespace quorin
