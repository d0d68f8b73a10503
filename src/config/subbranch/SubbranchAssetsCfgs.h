#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// A luxury that turns diamonds into reputation.
struct SubbranchAssetsCfg {
    FIELDS(ID, ItemName, Page, Introduce, AwardReputation, ItemPrice, IconName, UnlockCondition,
           UnlockNeedProgress)

    std::string ID;
    std::string ItemName;
    int Page = 0;
    std::string Introduce;
    std::int64_t AwardReputation = 0;
    std::int64_t ItemPrice = 0;
    std::string IconName;
    std::string UnlockCondition;
    std::vector<std::string> UnlockNeedProgress; ///< The values of the condition.
};

class SubbranchAssetsCfgs : public BaseCfgs<SubbranchAssetsCfg> {};

} // namespace quorin
