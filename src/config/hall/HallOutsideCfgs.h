#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct HallOutsideCfg : schema::HallOutsideCfg {};

/// The levels of the storefront.
class HallOutsideCfgs : public BaseCfgs<HallOutsideCfg> {
public:
    const HallOutsideCfg* GetLevel(int level) const;
    /// -1 in an empty table.
    int maxlevel() const;
};

} // namespace quorin
