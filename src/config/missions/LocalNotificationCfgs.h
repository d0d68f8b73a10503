/*
 * Gives local notification rows their own type and a BaseCfgs table.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct LocalNotificationCfg : schema::LocalNotificationCfg {};

class LocalNotificationCfgs : public BaseCfgs<LocalNotificationCfg> {};

} // namespace quorin
