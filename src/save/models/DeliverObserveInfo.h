#pragma once

#include <string>

namespace quorin {

/// Watches one delivery, and announces `OnDeliverComplete` once when it arrives.
class DeliverObserveInfo {
public:
    explicit DeliverObserveInfo(std::string id) : ID(std::move(id)) {}

    void UpdateRemain();
    /// Seconds, as of the last update.
    int TimeRemain() const { return TimeRemain_; }
    bool IsComplete() const { return IsComplete_; }

    std::string ID;

private:
    int TimeRemain_ = 0;
    bool IsComplete_ = false;
};

} // namespace quorin
