#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"

namespace quorin {

struct TutorialMissionCfg : schema::TutorialMissionCfg {
    const std::string& GetActionType() const { return ActionType; }
    std::vector<std::string> GetActionValues() const { return {Value1, Value2, Value3}; }
};

/// The mission chain, in its order.
class TutorialMissionCfgs : public BaseCfgs<TutorialMissionCfg> {
public:
    /// Counts from 1; null past the end of the chain. A gap in the numbers is logged, and the
    /// chain goes on with the row at that place.
    const TutorialMissionCfg* GetMissionByOrder(int order) const;

private:
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
