#pragma once

namespace quorin {

/// Port: holds back the queued popups while something fills the screen that they must not cover, as a
/// round of an arcade game does. Popups opened at once are not held.
class PopQueueHold {
public:
    virtual ~PopQueueHold() = default;

    virtual bool IsHeld() const = 0;
};

} // namespace quorin
