#pragma once

#include "core/base/BaseObserver.h"

namespace quorin {

/// Remembers whether the all-night offer has been made since the game started.
class HallAllNightObserver : public BaseObserver {
public:
    bool HasPopAllNight_ = false;
};

} // namespace quorin
