#pragma once

namespace quorin {

/// What hardware that is too weak for the cafe's size does to the customers.
struct PcComponentBuff {
    bool isDebuff = false;
    /// Percent.
    float buffMul = 0;
};

} // namespace quorin
