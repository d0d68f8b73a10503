#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <string>

namespace quorin {

/// A style in which a floor can be built.
struct StorefrontCfg {
    FIELDS(ID, NameID, IllustractionName, PrefabName, StoreType)

    std::string ID;
    std::string NameID;
    std::string IllustractionName;
    std::string PrefabName;
    int StoreType = 0; ///< A manager with this `SkillBenefitType` raises the floor's income.
};

class StorefrontCfgs : public BaseCfgs<StorefrontCfg> {};

} // namespace quorin
