#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"
#include "config/rules/CfgCondition.h"
#include "core/enums/HallEnums.h"
#include "economy/goods/Goods.h"

namespace quorin {

struct PcComponentCfg : schema::PcComponentCfg {
    /// `Nil` when `ItemType` names no component.
    PCComponentTypeEnum GetItemType() const;
    /// The price of this model: its goods, then its coins unless an ad pays those.
    std::vector<DefaultConsume> GetConsumes(bool ignoreCoinCase) const;
};

class PcComponentCfgs : public BaseCfgs<PcComponentCfg> {
public:
    const PcComponentCfg* Find(PCComponentTypeEnum type, int level) const;
    std::vector<const PcComponentCfg*> Find(PCComponentTypeEnum type) const;
};

struct PcComponentScoreCfg : schema::PcComponentScoreCfg {};

/// The benchmark's tiers, in ascending order of `NeedVIP`.
class PcComponentScoreCfgs : public BaseCfgs<PcComponentScoreCfg> {
public:
    /// The highest tier that so many members reach, or else the lowest. Null in an empty table.
    const PcComponentScoreCfg* FindByVIP(std::int64_t members) const;

private:
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
