#pragma once

#include "config/BaseCfgs.h"
#include "config/moba/MOBARuneEnum.h"
#include "config/schema/Rows.h"
#include "economy/goods/Goods.h"

namespace quorin {

struct NewMOBARuneLevelUpCfg : schema::NewMOBARuneLevelUpCfg {
    /// The goods that leaving this level costs, apart from `LevelUpPrice`.
    std::vector<DefaultGoods> GetConsumeGoods() const;
};

class NewMOBARuneLevelUpCfgs : public BaseCfgs<NewMOBARuneLevelUpCfg> {
public:
    /// Null above the rune's highest level. A rune without any row is logged as well.
    const NewMOBARuneLevelUpCfg* FindConfigByType(MOBARuneEnum type, int level) const;
};

} // namespace quorin
