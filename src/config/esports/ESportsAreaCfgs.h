#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"
#include "core/enums/ESportsEnums.h"
#include "economy/rules/DefaultConditioin.h"

namespace quorin {

struct ESportsAreaCfg_Intensifys : schema::ESportsAreaCfg_Intensifys {
    /// The four conditions for leaving this level. Those with an empty type always hold.
    std::vector<DefaultConditioin> LvUpConditions() const;
};

struct ESportsAreaCfg : schema::ESportsAreaCfg {
    /// `Nil` when `AreaType` names no area.
    ESportsAreaTypeEnum GetAreaType() const;

    /// The highest level of this state.
    int MaxIntensifys() const;
    bool IsMaxIntensifys(int level) const { return level >= MaxIntensifys(); }
    bool HasNextState() const { return !NextStateID.empty(); }

    /// With the flag, any level above this state's highest gives level 1 of the next state.
    const ESportsAreaCfg_Intensifys* FindIntensifys(int level, bool findNextFirstStateIfMax) const;
};

class ESportsAreaCfgs : public BaseCfgs<ESportsAreaCfg> {
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
