/*
 * Gives fresh guide rows a type and a table.
 */
#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct FreshGuideCfg : schema::FreshGuideCfg {};

class FreshGuideCfgs : public BaseCfgs<FreshGuideCfg> {};

} // namespace quorin
