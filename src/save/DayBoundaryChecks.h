#pragma once

#include "engine/base/Callback.h"

namespace quorin {

/// Port: runs a callback once, when the stored day boundary has passed.
class DayBoundaryChecks {
public:
    virtual ~DayBoundaryChecks() = default;
    virtual void register24TimeCheck(Callback<> callBack) = 0;
};

} // namespace quorin
