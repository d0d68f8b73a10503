#pragma once

#include "core/base/Singleton.h"

namespace quorin {

class ExtraCoinsController : public Singleton<ExtraCoinsController> {
public:
    /// Whether customers pay double for their games just now.
    bool GetIfBuff() const;
};

} // namespace quorin
