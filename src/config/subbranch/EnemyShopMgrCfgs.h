#pragma once

#include "config/BaseCfgs.h"
#include "engine/data/Fields.h"

#include <string>

namespace quorin {

/// A manager whom a rival store sends into a duel.
struct EnemyShopMgrCfg {
    FIELDS(ID, CharacterID, Level, Business, Negotiate, Management, Rank)

    std::string ID;
    std::string CharacterID; ///< The customer who lends name and look.
    int Level = 0;
    int Business = 0;
    int Negotiate = 0;
    int Management = 0;
    int Rank = 0;
};

class EnemyShopMgrCfgs : public BaseCfgs<EnemyShopMgrCfg> {};

} // namespace quorin
