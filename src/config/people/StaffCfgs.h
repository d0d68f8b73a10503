#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgCondition.h"
#include "config/rules/IGoodsConfig.h"

namespace quorin {

/// Level 0 is the time before the hire.
struct StaffCfg_StaffLV : schema::StaffCfg_StaffLV {
    /// Percent of the price from which an ad may pay the rest.
    static constexpr int FixCoin = 80;
};

struct StaffCfg final : schema::StaffCfg, IGoodsConfig {
    int MaxLevel() const;
    /// Null for a level that the role does not have.
    const StaffCfg_StaffLV* FindLevelConfig(int level) const;

    GoodsTypeEnum GetConfigGoodsType() const override { return GoodsTypeEnum::hallstaff; }
    std::string GetGoodsID() const override { return ID; }
    std::string GetGoodsName() const override;
    std::string GetGoodsDescription() const override;
    std::string GetIconResName() const override { return ItemIcon; }
};

class StaffCfgs : public BaseCfgs<StaffCfg> {};

} // namespace quorin
