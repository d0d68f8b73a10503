/*
 * Gives achievement rows their own type and a BaseCfgs table.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"

namespace quorin {

struct AchievementCfg : schema::AchievementCfg {};

class AchievementCfgs : public BaseCfgs<AchievementCfg> {};

} // namespace quorin
