/*
 * Gives popup event rows a table and a uniform view of their action.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct PopupEventCfg : schema::PopupEventCfg {
    const std::string& GetActionType() const { return ActionType; }
    // Has three entries even when some are empty.
    std::vector<std::string> GetActionValues() const { return {Value1, Value2, Value3}; }
};

class PopupEventCfgs : public BaseCfgs<PopupEventCfg> {};

} // namespace quorin
