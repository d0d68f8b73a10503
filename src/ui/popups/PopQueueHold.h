#pragma once

#include "ui/root/ScreenNames.h"

#include <vector>

namespace quorin {

/// Holds back the queued popups and the hall's news while something fills the screen that they must not
/// cover, as a match or a round of an arcade game does. Popups opened at once are not held. Each feature that
/// fills the screen adds the question of whether it does so now; it is asked every frame, so a hold ends
/// with what caused it, however that ends.
class PopQueueHold {
public:
    /// Plain functions, so that they cannot outlive what they ask about.
    using Reason = bool (*)();
    /// Whether a popup belongs to the screens that hold the queue, and so comes up over them.
    using Passes = bool (*)(PopName name);

    static PopQueueHold& Instance();

    /// Adding the same reason again changes nothing.
    void Add(Reason reason);
    /// A hold that lets the screens' own popups through.
    void Add(Reason reason, Passes passes);
    /// Whether anything holds the queue: the news waits then.
    bool IsHeld() const;
    /// Whether this popup has to wait.
    bool Holds(PopName name) const;

private:
    struct Hold {
        Reason reason = nullptr;
        Passes passes = nullptr;
    };
    std::vector<Hold> m_Holds;
};

} // namespace quorin
