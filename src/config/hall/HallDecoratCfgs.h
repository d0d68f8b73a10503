#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgAwards.h"
#include "config/rules/CfgCondition.h"
#include "config/rules/IGoodsConfig.h"
#include "core/enums/HallEnums.h"

#include <cstdint>
#include <span>

namespace quorin {

struct HallDecorateCfg final : schema::HallDecorateCfg, IGoodsConfig {
    /// The slot that it fills; `Null` when `DecType` names none.
    HallDecorateTypeEnum GetDecType() const;

    /// The part of the price that is bag items other than coins.
    std::vector<CfgAwards> GetNoHasGoodsGoldConsumes() const;
    bool HasOtherConsumes() const { return !GetNoHasGoodsGoldConsumes().empty(); }

    GoodsTypeEnum GetConfigGoodsType() const override { return GoodsTypeEnum::halldec; }
    std::string GetGoodsID() const override { return ID; }
    std::string GetGoodsName() const override;
    std::string GetGoodsDescription() const override;
    std::string GetIconResName() const override { return ItemIcon; }
};

/// Every decoration: the rows of the hall, followed by those of the table VipRoomDecCfgs.
class HallDecoratCfgs : public BaseCfgs<HallDecorateCfg> {
public:
    /// As a facility group, this stands for all of the VIP room.
    static constexpr std::string_view kVipRoomGroup = "VipRoom";

    void Init(std::vector<Row> hallRows);
    /// Puts the VIP room's rows behind the hall's, in place of any appended before.
    void Append(std::vector<Row> vipRoomRows);

    std::span<const Row> hallDecoratCfgs() const { return std::span(DesList()).first(m_HallRowCount); }
    std::span<const Row> vipDecoratCfgs() const { return std::span(DesList()).subspan(m_HallRowCount); }

    /// The rows of one `VerticalType`; empty for an unknown one.
    std::vector<const Row*> GetDecorateCfgsByType(std::string_view type) const;
    std::vector<const Row*> GetVipDecByDecType(std::string_view decType) const;

    /// How much of a material the player lacks for the unbought decorations of a facility group:
    /// 0 or less when the bag covers them, and -1 when none asks for it. For the VIP room, 1 or 0.
    std::int64_t HallDecCanNeedGoods(std::string_view type, const std::string& goodsID) const;
    /// Whether the unbought decorations of the VIP room ask for more of it than the bag holds.
    bool VipDecCanNeedGoods(const std::string& goodsID) const;

private:
    bool IsVipRoomRow(const Row& row) const;

    std::size_t m_HallRowCount = 0;
};

} // namespace quorin
