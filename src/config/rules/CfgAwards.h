#pragma once

#include "config/rules/IAwardConfig.h"
#include "config/rules/IConsumeConfig.h"
#include "config/schema/Rows.h"

namespace quorin {

/// A goods id and a count in a table: an award or a cost, by the list that it stands in.
struct CfgAwards final : schema::CfgAwards, IConsumeConfig, IAwardConfig {
    std::string GetConsumeGoodsID() const override { return GoodsID; }
    std::string GetConsumeGoodsCount() const override { return std::to_string(GoodsCount); }
    std::string GetAwardGoodsID() const override { return GoodsID; }
    std::string GetAwardGoodsCount() const override { return std::to_string(GoodsCount); }
};

} // namespace quorin
