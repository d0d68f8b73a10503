#pragma once

#include "screens/purchase/BuyFitmentPopup.h"

#include <string>

namespace quorin {

class GoodsItemsGroup;

/// For a decoration that is owned, or costs coins alone.
class StackPop_BuyFitment : public BuyFitmentPopup {
private:
    void DescribeEffects(const HallDecorateCfg& decoration, Lines& lines) override;
};

/// For a decoration that also takes materials to buy.
class StackPop_BuyFitment2 : public BuyFitmentPopup {
private:
    FIELDS(m_MaterialGo, m_GoodsItem)

    void DescribeEffects(const HallDecorateCfg& decoration, Lines& lines) override;
    void ShowMaterials(const HallDecorateCfg& decoration) override;
    void LeadToFloor(int cityIndex, int floorIndex);

    Ref<Node> m_MaterialGo;
    Ref<GoodsItemsGroup> m_GoodsItem;
};

/// Port: the way to a floor of a chain store, for a decoration that it unlocks.
class BranchFloorGuide {
public:
    virtual ~BranchFloorGuide() = default;
    virtual void ShowWayToFloor(int cityIndex, int floorIndex) = 0;
};

class BuyFitmentFactory {
public:
    static void OpenBuyFitment(const std::string& id, const Ref<HallDecElement>& clickFrom = {});
};

} // namespace quorin
