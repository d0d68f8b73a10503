#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

/// Daily missions, achievements and errands, a tab each. The counters that they pay into stay in sight.
class Pop_Mission : public PopBase {
public:
    void SetSelectExpatriatePage();

private:
    void Opened() override { SetCountersFloatTop(true); }
    void Closed() override { SetCountersFloatTop(false); }

    static void SetCountersFloatTop(bool isTop);
};

} // namespace quorin
