#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "economy/goods/Goods.h"

namespace quorin {

struct TeamMemberCfg_Lvs : schema::TeamMemberCfg_Lvs {
    /// The goods that leaving this level costs, apart from `LevelNeedExp`.
    std::vector<DefaultConsume> GetLvUpConsumes() const;
};

struct TeamMemberCfg : schema::TeamMemberCfg {
    int MaxLevel() const;
    const TeamMemberCfg_Lvs* FindLv(int level) const;
};

class TeamMemberCfgs : public BaseCfgs<TeamMemberCfg> {
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
