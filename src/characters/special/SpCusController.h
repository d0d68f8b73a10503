#pragma once

namespace quorin {

/// What the rest of the hall needs to know of its special customers.
class SpCusController {
public:
    /// Whether a beggar is in the hall and has not begun to leave.
    static bool IsBegInScene();
};

} // namespace quorin
