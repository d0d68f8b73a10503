#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgCondition.h"
#include "config/rules/IGoodsConfig.h"
#include "economy/rules/DefaultConditioin.h"

namespace quorin {

struct GameLVs : schema::GameLVs {
    /// What must hold to reach this level.
    DefaultConditioin GetLvupCondition() const;
};

struct PcGameCfg final : schema::PcGameCfg, IGoodsConfig {
    /// 0 without levels.
    int MaxLevel() const;
    /// Null for a level that the game does not have, such as 0.
    const quorin::GameLVs* GetGameLVsByLv(int level) const;

    GoodsTypeEnum GetConfigGoodsType() const override { return GoodsTypeEnum::pcgame; }
    std::string GetGoodsID() const override { return ID; }
    std::string GetGoodsName() const override;
    std::string GetGoodsDescription() const override;
    std::string GetIconResName() const override { return ItemIcon; }
};

class PcGameCfgs : public BaseCfgs<PcGameCfg> {
public:
    const PcGameCfg* GetGameCfgById(std::string_view id) const { return FindConfig(id); }
    /// -1 for an unknown game.
    int GetMaxLevel(std::string_view gameID) const;
};

} // namespace quorin
