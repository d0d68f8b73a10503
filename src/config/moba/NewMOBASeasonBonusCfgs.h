#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"
#include "economy/goods/Goods.h"

#include <map>

namespace quorin {

struct NewMOBASeasonBonusCfg_ItemList : schema::NewMOBASeasonBonusCfg_ItemList {};

struct NewMOBASeasonBonusCfg : schema::NewMOBASeasonBonusCfg {
    /// By goods id, how much of a material is still worth giving. All brackets draw on it, so that
    /// together they do not flood the bag; clear it when the season's bonus is claimed.
    static std::map<std::string, std::int64_t>& needDic();

    /// The goods of this bracket, at most `ShowCount` + 1 of them. The first call of a season
    /// chooses and saves them, so that what is shown is what is paid.
    std::vector<DefaultGoods> GetGoods() const;
};

class NewMOBASeasonBonusCfgs : public BaseCfgs<NewMOBASeasonBonusCfg> {};

} // namespace quorin
