#pragma once

#include "engine/base/Object.h"

namespace quorin {

/// Watches one side of the game from start-up until a restart.
class BaseObserver : public Object {
public:
    /// Lets go of its listeners and timers.
    virtual void Clear() {}
};

} // namespace quorin
