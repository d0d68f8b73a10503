#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "economy/goods/Goods.h"

namespace quorin {

struct HardwareGameMatCfg : schema::HardwareGameMatCfg {
    /// Both ends belong to the range. A malformed range is logged and holds nothing.
    bool IsRange(std::int64_t score) const;
    /// One find of the dig game, drawn by weight.
    DefaultGoods GetGoodsByPowRandom() const;
};

class HardwareGameMatCfgs : public BaseCfgs<HardwareGameMatCfg> {
public:
    /// Logs and gives null when no row covers the benchmark score.
    const HardwareGameMatCfg* FindConfigByScore(std::int64_t score) const;
};

} // namespace quorin
