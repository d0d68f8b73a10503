#pragma once

#include "ui/root/ScreenNames.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin {

/// Holds back the queued popups and the hall's news while something fills the screen that they must not
/// cover, as a match or a round of an arcade game does. Popups opened at once are not held. Each feature that
/// fills the screen adds the question of whether it does so now; it is asked every frame, so a hold ends
/// with what caused it, however that ends. What it held back waits a moment longer, so that the player sees
/// where he is back, and the last words of the screen he left have gone, before the first popup comes up;
/// what he asks for after the end comes at once.
class PopQueueHold {
public:
    /// Plain functions, so that they cannot outlive what they ask about.
    using Reason = bool (*)();
    /// Whether a popup belongs to the screens that hold the queue, and so comes up over them.
    using Passes = bool (*)(PopName name);

    /// Two seconds: longer than a transition's way back and the gains that a match's claim shows.
    static constexpr std::int64_t kSettleFrames = 120;

    static PopQueueHold& Instance();

    /// Adding the same reason again changes nothing.
    void Add(Reason reason);
    /// A hold that lets the screens' own popups through.
    void Add(Reason reason, Passes passes);
    /// Whether anything holds the queue, or did a moment ago: the news waits then.
    bool IsHeld() const;
    /// Whether this popup, asked for in that frame, has to wait.
    bool Holds(PopName name, std::int64_t askedInFrame) const;
    /// Asks every reason, once a frame, so that the moment after a hold is counted from its end.
    void Watch() const;

private:
    struct Hold {
        Reason reason = nullptr;
        Passes passes = nullptr;
        /// The last frame in which the reason held, as far as anyone asked.
        mutable std::optional<std::int64_t> heldInFrame;

        bool HoldsNow() const;
        /// Also in the moment after its end, for what was asked for before it.
        bool HoldsBack(std::int64_t askedInFrame) const;
    };
    std::vector<Hold> m_Holds;
};

} // namespace quorin
