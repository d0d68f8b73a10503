#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "core/enums/ESportsEnums.h"

namespace quorin {

struct GoodsAffectInESportsCfg : schema::GoodsAffectInESportsCfg {};

class GoodsAffectInESportsCfgs : public BaseCfgs<GoodsAffectInESportsCfg> {
public:
    /// The ids of the items that shorten a training in this area.
    std::vector<std::string> GetUseableGoodsWithType(ESportsAreaTypeEnum type) const;
};

} // namespace quorin
