#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct ESportsBoardTextsCfg : schema::ESportsBoardTextsCfg {};

class ESportsBoardTextsCfgs : public BaseCfgs<ESportsBoardTextsCfg> {
public:
    /// Any row of the step, or null when it has none.
    const ESportsBoardTextsCfg* GetRand(int step) const;
};

} // namespace quorin
