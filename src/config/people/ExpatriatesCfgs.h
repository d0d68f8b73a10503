/*
 * Gives expatriate rows a type and a table, with awards and conditions available.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"
#include "config/rules/CfgCondition.h"

namespace quorin {

struct ExpatriatesCfg : schema::ExpatriatesCfg {};

class ExpatriatesCfgs : public BaseCfgs<ExpatriatesCfg> {};

} // namespace quorin
